/*
 * Sets up the startup items in turn and tells the view manager once the last of them has reported
 * back.
 */
#include "app/startup/BaseAppController.h"

#include "app/util/AppConfig.h"
#include "app/view/ViewManager.h"
#include "boot/GameService.h"

namespace Brackenloft::Startup {

void BaseAppController::OnCreate() {
    Time::SetTargetFrameRate(AppConfig::TARGET_LOW_FRAMERATE);
    if (Scenes::FindAll<BaseAppController>().size() > 1) return GetNode().Destroy();

    // An empty slot would never report back.
    std::erase(StartupItems, nullptr);
    // An item may report back from within its own `Setup`; that erases it from this copy and
    // leaves the list being looped over intact.
    _internalStartupItems = StartupItems;
    for (const Ref<AbstractStartupObject>& item : StartupItems) {
        if (item) item->Setup(*this);
    }
}

void BaseAppController::StartupObjectComplete(Ref<AbstractStartupObject> sender) {
    std::erase(_internalStartupItems, sender);
    if (_internalStartupItems.empty()) Services::View()->AppCompletedBootSequence();
}

}  // namespace Brackenloft::Startup
