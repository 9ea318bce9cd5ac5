/*
 * Keeps a screen's buttons in a map by node name, through which they are looked up, locked and
 * unlocked together. Setup must run first, as it stores the view manager and fills the map.
 */
#include "app/view/BaseScreen.h"

#include "ui/BrackenUIButton.h"

namespace Brackenloft::Framework::View {

void BaseScreen::Setup(ViewManager& viewManager) {
    _viewManager = viewManager;
    GetAllButtons();
}

void BaseScreen::GetAllButtons() {
    for (const Ref<BrackenUIButton>& button : GetAllInChildren<BrackenUIButton>()) {
        Node& node = button->GetNode();
        const Ref<BrackenUIButton>* namesake = _buttonsInView.Find(node.Name());
        // Collected by an earlier call, so it is not set up twice.
        if (namesake && *namesake == button) continue;
        // The newcomer is renamed: a second "Play" becomes "Play_duplicate", a third
        // "Play_duplicate_duplicate".
        if (namesake) {
            while (_buttonsInView.Contains(node.Name())) node.SetName(node.Name() + "_duplicate");
            Log::Error("Duplicate button detected, renamed to {}", node.Name());
        }
        button->Setup();
        _buttonsInView[node.Name()] = button;
    }
}

Ref<BrackenUIButton> BaseScreen::GetButtonForName(const std::string& name) const {
    const Ref<BrackenUIButton>* button = _buttonsInView.Find(name);
    return button ? *button : nullptr;
}

void BaseScreen::DisableInputOnAllButtons() {
    for (const auto& [name, button] : _buttonsInView) {
        if (button) button->DisableInput();
    }
}

void BaseScreen::EnableInputOnAllButtons() {
    for (const auto& [name, button] : _buttonsInView) {
        if (button) button->EnableInput();
    }
}

}  // namespace Brackenloft::Framework::View
