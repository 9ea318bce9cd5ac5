/*
 * Looks a pointer up by its id, and falls back to an event that carries only that id.
 */
#include "ui/ExtendedInputModule.h"

#include "platform/ui/PointerSystem.h"

namespace Brackenloft::UI {

PointerEvent ExtendedInputModule::GetInputData(int pointerID) {
    return PointerSystem::Get().FindPointer(pointerID).value_or(PointerEvent{.PointerId = pointerID});
}

}  // namespace Brackenloft::UI
