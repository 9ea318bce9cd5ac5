/*
 * Tells whether a graphic can be seen; one with no canvas above it is not hidden by that.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiTree.h"

namespace platform {

bool Graphic::Visible() const {
    const Ref<Canvas> canvas = GetInParent<Canvas>();
    return ActiveAndEnabled() && (!canvas || canvas->Enabled()) && GroupState::At(&GetNode()).Alpha > 0;
}

}  // namespace platform
