/*
 * On the clip's message it hides the effect, restores its own parent and calls back last, when
 * both are done.
 */
#include "runner/effects/DisableFromAnimation.h"

void DisableFromAnimation::OnMessage(std::string_view message, std::string_view) {
    if (message == "Disable") Disable();
}

void DisableFromAnimation::Disable() {
    if (ObjectToDisable) ObjectToDisable->SetActive(false);
    if (_parent && _parent != GetNode().Parent()) GetNode().SetParent(_parent);
    _completeCallback();
}
