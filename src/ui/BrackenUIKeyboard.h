#pragma once

#include "ui/BrackenUIButton.h"

namespace Brackenloft::UI {

/// A keyboard for typing a short name, whose keys are copies of its child "Input", a button with a child "Label".
class BrackenUIKeyboard : public Component {
public:
    /// The letter keys take these in turn.
    std::vector<Color> KeyColours;
    Color DeleteKeyColour;
    int maxLength = 12;

    /// The callback gets the text after every key, changed or not.
    void AddKeyboardUpdatedHandler(Callback<const std::string&> callback) {
        _registeredKeyboardUpdated.Add(std::move(callback));
    }
    const std::string& GetString() const { return inputString; }
    void SetString(std::string val) { inputString = std::move(val); }
    void SetUpper() { SetCase(true); }
    void SetLower() { SetCase(false); }
    void HideKeyboard();

    void Start() override { SetupKeyboard(); }
    void OnDestroy() override;

protected:
    virtual void CustomizeButton(BrackenUIButton& button);

private:
    void SetupKeyboard();
    void AddKey(Node& key, Vec2 position);
    void SetCase(bool upper);
    void KeyPressed(size_t i);

    Event<const std::string&> _registeredKeyboardUpdated;
    std::vector<Ref<BrackenUIButton>> _letterKeys;
    std::string inputString;
    bool uppercase = false;
    size_t _cIndex = 0;

    PLATFORM_COMPONENT(BrackenUIKeyboard, Component, (KeyColours, DeleteKeyColour, maxLength))
};

}  // namespace Brackenloft::UI
