#pragma once

#include "ui/BrackenUIToggleButton.h"

namespace Brackenloft::UI {

/// Keeps the last pressed of the toggle buttons below it on, and all others off.
class BrackenUIButtonToggleGroup : public Component {
public:
    void Start() override;
    void HandleButtonClicked(BrackenUIButton& button);

private:
    std::vector<Ref<BrackenUIToggleButton>> _buttons;

    PLATFORM_COMPONENT(BrackenUIButtonToggleGroup, Component, ())
};

}  // namespace Brackenloft::UI
