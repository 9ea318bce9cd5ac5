/*
 * Finds the toggle buttons below it once, at start, and listens to the presses of each.
 */
#include "ui/BrackenUIButtonToggleGroup.h"

namespace Brackenloft::UI {

void BrackenUIButtonToggleGroup::Start() {
    _buttons = GetAllInChildren<BrackenUIToggleButton>();
    for (const auto& button : _buttons)
        button->AddButtonPressedHandler(this, &BrackenUIButtonToggleGroup::HandleButtonClicked);
}

void BrackenUIButtonToggleGroup::HandleButtonClicked(BrackenUIButton& button) {
    for (const Ref<BrackenUIToggleButton>& each : _buttons) {
        // Clicking the button that is already on flips it off in its own click first; this turns
        // it on again.
        if (each) each->Toggle(each.Get() == &button);
    }
}

}  // namespace Brackenloft::UI
