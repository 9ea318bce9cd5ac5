#pragma once

#include "app/startup/AbstractStartupObject.h"

class DeepLinkService;
class DifficultyService;
class DownloadService;
class FirebaseTrackingManager;
class HelpingHand;
class HideoutService;
class InventoryService;
class RandomService;
class ReviewService;
class RewardsService;
class TutorialService;

namespace Brackenloft {
class CMS;
class NativeUtils;
class ScreenshotManager;
class SoundManager;
}  // namespace Brackenloft
namespace Brackenloft::AddressableManagement {
class AddressablesService;
}
namespace Brackenloft::BuildSettings::Builder {
class BK_BuildSettings;
}
namespace Brackenloft::Framework {
class GameState;
class ViewManager;
}  // namespace Brackenloft::Framework
namespace Brackenloft::IAPs {
class BrackenIAPManager;
}
namespace Brackenloft::Input {
class InputManager;
}
namespace Brackenloft::Save {
class GameData;
class GameSave;
}  // namespace Brackenloft::Save
namespace Lumo::Game::Missions {
class MissionService;
}
namespace Lumo::Game::Stats {
class ProfileStatsService;
}

namespace Brackenloft::Startup {

/// Sets every service up in a fixed order, keeps them for the life of the app, and hands them out:
/// `Services::View()->GoBack()`. A service is empty until start-up reaches it. Include the header of the one you use.
class Services : public AbstractStartupObject {
public:
    static Ref<ViewManager> View() { return _instance<ViewManager>; }
    static Ref<InputManager> Input() { return _instance<InputManager>; }
    static Ref<GameState> State() { return _instance<GameState>; }
    static Ref<GameSave> Save() { return _instance<GameSave>; }
    static Ref<GameData> Data() { return _instance<GameData>; }
    static Ref<::ProfileStatsService> ProfileStatsService() { return _instance<::ProfileStatsService>; }
    static Ref<::InventoryService> InventoryService() { return _instance<::InventoryService>; }
    static Ref<::DifficultyService> DifficultyService() { return _instance<::DifficultyService>; }
    static Ref<::MissionService> MissionService() { return _instance<::MissionService>; }
    static Ref<::RewardsService> RewardsService() { return _instance<::RewardsService>; }
    static Ref<::DownloadService> DownloadService() { return _instance<::DownloadService>; }
    static Ref<BK_BuildSettings> BuildSettings() { return _instance<BK_BuildSettings>; }
    static Ref<RandomService> Random() { return _instance<RandomService>; }
    static Ref<::HideoutService> HideoutService() { return _instance<::HideoutService>; }
    static Ref<::HelpingHand> HelpingHand() { return _instance<::HelpingHand>; }
    static Ref<::TutorialService> TutorialService() { return _instance<::TutorialService>; }
    static Ref<::ReviewService> ReviewService() { return _instance<::ReviewService>; }
    static Ref<::DeepLinkService> DeepLinkService() { return _instance<::DeepLinkService>; }
    static Ref<SoundManager> Sound() { return _instance<SoundManager>; }
    static Ref<::CMS> CMS() { return _instance<::CMS>; }
    static Ref<::NativeUtils> NativeUtils() { return _instance<::NativeUtils>; }
    static Ref<::ScreenshotManager> ScreenshotManager() { return _instance<::ScreenshotManager>; }
    static Ref<AddressablesService> Addressables() { return _instance<AddressablesService>; }
    static Ref<FirebaseTrackingManager> Analytics() { return _instance<FirebaseTrackingManager>; }
    static Ref<BrackenIAPManager> IAPManager() { return _instance<BrackenIAPManager>; }

    void Setup(BaseAppController& controller) override;
    void Start() override;

protected:
    virtual void PreServiceSetup() {}
    virtual void PostServiceSetup() {}

    /// Makes a service on a new child and sets it up; only then is it handed out.
    template <class T>
    Ref<T> CreateGenericService();
    /// Adopts a service that was placed in the boot scene and hands it out before it is set up.
    template <class T>
    Ref<T> FindService();

private:
    void ContinueLoading();
    void SetupRemainingServices();
    void SetupStoreOnSecondCall();

    template <class T>
    static inline Ref<T> _instance;

    bool _hasStarted = false;

    PLATFORM_COMPONENT(Services, AbstractStartupObject, ())
};

}  // namespace Brackenloft::Startup
