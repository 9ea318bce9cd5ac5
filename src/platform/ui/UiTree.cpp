/*
 * Combines the enabled canvas groups from a node up to its root; a null node keeps the defaults.
 */
#include "platform/ui/UiTree.h"

#include "platform/ui/CanvasGroup.h"

namespace platform {

GroupState GroupState::At(const Node* node) {
    GroupState state;
    for (; node; node = node->RawParent()) {
        const CanvasGroup* group = EnabledOn<CanvasGroup>(*node);
        if (!group) continue;
        // Opacities multiply, so 0.5 within 0.5 gives 0.25.
        state.Alpha *= Clamp01(group->Alpha);
        state.Interactable &= group->Interactable;
        state.BlocksRaycasts &= group->BlocksRaycasts;
    }
    return state;
}

}  // namespace platform
