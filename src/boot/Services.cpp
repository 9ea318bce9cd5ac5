/*
 * Builds the game's services in a fixed order and publishes each through `_instance<T>`. `Setup`
 * makes the first four and then hands over to the content service, whose callback,
 * `ContinueLoading`, brings up the rest. Some services are created on fresh nodes, others are
 * looked up in the boot scene and moved under this node. The store comes last, after both `Start`
 * and the loading have passed through `SetupStoreOnSecondCall`.
 */
#include "app/startup/Services.h"

#include "analytics/FirebaseTrackingManager.h"
#include "app/buildsettings/BK_BuildSettings.h"
#include "app/framework/GameState.h"
#include "app/framework/InputManager.h"
#include "app/util/BK_Globals.h"
#include "app/util/RandomService.h"
#include "app/view/DeepLinkService.h"
#include "app/view/ViewManager.h"
#include "app/view/tutorial/HelpingHand.h"
#include "localisation/CMS.h"
#include "progression/difficulty/DifficultyService.h"
#include "progression/hideout/HideoutService.h"
#include "progression/inventory/InventoryService.h"
#include "progression/missions/MissionService.h"
#include "progression/rewards/RewardsService.h"
#include "progression/stats/ProfileStatsService.h"
#include "progression/tutorial/TutorialService.h"
#include "services/audio/SoundManager.h"
#include "services/content/AddressablesService.h"
#include "services/device/NativeUtils.h"
#include "services/device/ScreenshotManager.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"
#include "services/save/ReviewService.h"
#include "shop/BrackenIAPManager.h"
#include "shop/DownloadService.h"

namespace Brackenloft::Startup {

// The service is published after its `Setup`, so during that call it can't yet be reached through
// `_instance<T>`, while those created before it can.
template <class T>
Ref<T> Services::CreateGenericService() {
    const Ref<T> service = Node::Create(std::string(TypeName<T>()), this)->template Add<T>();
    service->Setup();
    return _instance<T> = service;
}

// Unlike `CreateGenericService` this publishes the service without setting it up; the caller does
// that next, when the service can already be reached through `_instance<T>`.
template <class T>
Ref<T> Services::FindService() {
    const Ref<T> service = Scenes::FindFirst<T>();
    // `Fail` must not return, as the lines below use the pointer.
    if (!service) Fail(fmt::format("The boot scene has no {}", TypeName<T>()));
    service->GetNode().SetParent(this);
    service->GetNode().SetName(std::string(TypeName<T>()));
    return _instance<T> = service;
}

void Services::Setup(BaseAppController& controller) {
    // A second locator removes itself before it touches `_instance`, so the services of the first
    // stay published.
    if (Scenes::FindAll<Services>().size() > 1) return GetNode().DestroyImmediate();
    AbstractStartupObject::Setup(controller);
    Scenes::KeepAcrossScenes(this);

    CreateGenericService<::ProfileStatsService>();
    CreateGenericService<SoundManager>();
    CreateGenericService<::CMS>();
    CreateGenericService<AddressablesService>();
    // Nothing that needs loaded content may be set up before this calls back, so the other
    // services wait in `ContinueLoading`.
    Addressables()->Init({this, &Services::ContinueLoading});
}

void Services::ContinueLoading() {
    try {
        SetupRemainingServices();
    } catch (...) {
        // Half the services would only ever show a blank window.
        LogCurrentException("start-up");
        // Returning here skips `SetupComplete` and the store, so a failed start isn't reported as
        // a finished one.
        return Runtime::RequestQuit(EXIT_FAILURE);
    }
    SetupComplete();
    SetupStoreOnSecondCall();
}

void Services::SetupRemainingServices() {
    // The order matters: missions and rewards read the inventory, `GameData` loads the profile into all before it,
    // and `GameState` needs the input and the save.
    FindService<::InventoryService>()->Setup();
    CreateGenericService<::DifficultyService>();
    FindService<::MissionService>()->Setup();
    FindService<::RewardsService>()->Setup();
    CreateGenericService<RandomService>();
    CreateGenericService<::HideoutService>();
    CreateGenericService<::HelpingHand>();
    CreateGenericService<::ReviewService>();
    FindService<::TutorialService>()->Setup();
    CreateGenericService<GameSave>();
    CreateGenericService<GameData>();
    FindService<BrackenIAPManager>()->Setup();
    FindService<::DownloadService>()->Setup();
    // The one service found here whose `Setup` isn't called.
    FindService<InputManager>();
    FindService<ViewManager>()->Setup();
    PreServiceSetup();
    CreateGenericService<BK_BuildSettings>();
    CreateGenericService<::ScreenshotManager>();
    CreateGenericService<::NativeUtils>();
    CreateGenericService<FirebaseTrackingManager>();
    CreateGenericService<GameState>();
    FindService<::DeepLinkService>()->Setup();
    PostServiceSetup();
}

void Services::Start() {
    SetupStoreOnSecondCall();
}

// The store needs both the first frame and all the services, which may come in either order.
void Services::SetupStoreOnSecondCall() {
    // `exchange` returns the old value: the first caller gets false and just leaves its mark, the
    // second gets true and sets up the store.
    if (std::exchange(_hasStarted, true)) IAPManager()->SetupStore("GB", "en", BK_BuildPlatforms::GooglePlay);
}

}  // namespace Brackenloft::Startup
