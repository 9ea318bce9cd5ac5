#pragma once

#include "ui/BrackenUIButton.h"

namespace Brackenloft::UI {

/// A button that is on or off, and shows which by activating one of two nodes. Its handlers see the new state.
class BrackenUIToggleButton : public BrackenUIButton {
public:
    Ref<Node> SelectedGameobject;
    Ref<Node> UnSelectedGameobject;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool value) { Toggle(value); }
    void Toggle(bool value);

    void OnCreate() override { Toggle(_isOn); }

protected:
    void ButtonClicked() override;

private:
    bool _isOn = false;

    PLATFORM_COMPONENT(BrackenUIToggleButton, BrackenUIButton, (SelectedGameobject, UnSelectedGameobject))
};

}  // namespace Brackenloft::UI
