#pragma once

#include "analytics/TrackingParams.h"
#include "monetisation/MonetisationRecords.h"
#include "platform/net/Http.h"

namespace platform {
class Text;
}

namespace Avenor::MonetisationManager {

class MonetisationAdController;
class MonetisationLocalisation;
class MonetisationPopup;

/// Decides, by remotely configured rules and counters kept on the device, whether a game event plays an advert or
/// shows an offer. It draws the device's test group from a server, downloads that group's config and offer pictures,
/// and keeps its state in two files. The game carries it and starts nothing of it: a host calls `Init` once and then
/// `EventTrigger` for its events.
class MonetisationManager : public Component {
public:
    enum class State { None = 0, DownloadingConfig = 1, Ready = 2, DisplayingItem = 3 };

    static constexpr const char* PLATFORM_IOS = "apple";
    static constexpr const char* PLATFORM_GOOGLE = "google";
    static constexpr const char* PLATFORM_AMAZON = "amazon";
    static constexpr const char* CONFIG_PATH = "[X]/config.json";
    static constexpr const char* VERSION_PATH = "[X]/version.json";
    static constexpr const char* APP_ID = "aid";
    static constexpr const char* LOCAL_FOLDER = "BK/MM/";
    static constexpr const char* LOCAL_CONFIG_PATH = "BK/MM/config.json";
    static constexpr const char* LOCAL_SETTINGS_PATH = "BK/MM/settings.json";
    static constexpr const char* LOCAL_IMAGES_PATH = "BK/MM/Images/";
    static constexpr const char* DATABASE_PATH = "/clients/Avenor/testtool/php/bktt_assigngroup.php";
    static constexpr const char* GROUPS_PATH = "/clients/avenor/monetisation/groups/";

    /// The one manager.
    static inline Ref<MonetisationManager> Instance;

    /// Set at creation to whether this is a debug build.
    bool EnableDebugLogs = false;
    bool UseDebugURLS = true;
    /// No request, no download, no analytics and no files.
    bool OfflineMode = false;
    int AppID = 0;
    /// Made at creation from the server addresses of "platform.json"; empty where none is set.
    std::string DebugDatabaseURL, LiveDatabaseURL, DebugGroupURL, LiveGroupURL;
    Ref<Text> DebugTestGroupLabel;
    Ref<MonetisationAdController> AdController;
    Ref<Avenor::MonetisationManager::MonetisationPopup> MonetisationPopup;

    void Init(const std::string& platform, Callback<> initComplete);
    /// Forgets the completion of `Init`.
    void ManuallyCompletedInit() { _initCompleteCallback = {}; }
    bool IsReady() const { return _currentState == State::Ready; }
    State CurrentState() const { return _currentState; }
    /// Reports a game event; `callback` hears whether the run of rules that it started went well.
    virtual void EventTrigger(const std::string& triggerID, const std::string& subTriggerID, Callback<bool> callback);
    void ChangeStoreLanguage(const std::string& languageCode);
    void SetEventOverride(MonetisationTrigger& trigger);
    void SetEventOverride(MonetisationType type, const std::string& subEventID);
    void ClearEventOverride(MonetisationTrigger& trigger);
    /// Adds the test group and whether adverts were removed, and sends the event unless the module is offline.
    void TrackMonetisationEvent(const std::string& eventName, std::vector<TrackingParams> parameters = {});
    static bool IsOnline();
    /// The ad controller is ready: load the files and check for updates.
    void AdManagerSetupComplete();

    // What is known, for hosts and tests.

    const std::optional<MonetisationConfig>& Config() const { return _config; }
    const std::optional<MonetisationSettings>& Settings() const { return _settings; }
    Ref<MonetisationLocalisation> Localisation() const { return _localisation; }
    Path LocalFolderPath() const;
    Path LocalCofigPath() const;
    Path LocalSettingsPath() const;
    Path LocalImagesPath() const;
    const std::string& DataBaseURL() const { return UseDebugURLS ? DebugDatabaseURL : LiveDatabaseURL; }
    std::string ConfigURL() const;
    std::string VersionURL() const;

    // Test groups and downloads. Each completion is called once, when its flow ends.

    void StartAssigningTestGroup(Callback<> completedUpdatingFiles);
    virtual void CheckForConfigUpdates(Callback<> completedUpdatingFiles);
    virtual bool CanCheckForConfigUpdates();
    virtual bool IsTestGroupAssigned() const;
    virtual void DownloadPopupImages(Callback<> completedUpdatingFiles);

protected:
    virtual void CheckFilesForUpdate(Callback<> completedUpdatingFiles);
    virtual void LoadLocalSettings();
    virtual void LoadLocallyStoredConfig();
    virtual void PreloadAdIDs();
    virtual void AssignGUIDs();
    virtual void SetupLocalisation();
    virtual void SaveConfig();
    virtual void SaveSettings();
    virtual void RunTrigger(MonetisationTrigger trigger, bool lastTriggerSuccessValue);
    virtual void DisplayAd(const MonetisationTrigger& trigger, bool lastTriggerSuccessValue);
    virtual void DisplayIAPPopup(const MonetisationTrigger& trigger, bool lastTriggerSuccessValue);
    virtual bool IncrementFrequency(MonetisationTrigger& trigger);
    virtual bool IncrementTimeFrequency(MonetisationTrigger& trigger);
    virtual bool CheckTimeLimit(MonetisationTrigger& trigger);

private:
    /// Whichever end of a flow comes first calls the completion; later ends find it spent.
    class Completion {
    public:
        explicit Completion(Callback<> callback) : _callback(std::make_shared<Callback<>>(std::move(callback))) {}
        void operator()() const { std::exchange(*_callback, {})(); }

    private:
        std::shared_ptr<Callback<>> _callback;
    };

    void OnCreate() override;
    void OnDestroy() override;
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;

    // Life cycle and files.
    void ConfigFileUpdated();
    void CheckFilesForUpdate(Completion done);
    void ShowTestGroup(int group) const;
    template <class... Args>
    void DebugLog(fmt::format_string<Args...> format, Args&&... args) const {
        if (EnableDebugLogs) Log::Info(format, std::forward<Args>(args)...);
    }

    // Test groups and downloads.
    void StartAssigningTestGroup(Completion done);
    void CheckForConfigUpdates(Completion done);
    /// Runs a network step under the timeout, which replaces the one remembered.
    void Guard(Routine step, Completion done);
    void StopTimeout() { _timeout.Stop(); }
    /// Ends a flow: the timeout stopped, the state `Ready` (or `None` without a config), the completion called.
    void EndFlow(const Completion& done, bool noneWithoutConfig = false);
    Routine ConnectionTimeout(float seconds, RoutineHandle step, Completion done);
    Routine AssignTestGroupUsingRandomDistribution(Completion done);
    Routine AssignTestGroup(Completion done);
    /// Takes a drawn group and downloads its config; a group below 0 ends the flow with the config kept.
    void TakeTestGroup(int group, bool resetVersion, const Completion& done);
    Routine DownloadConfig(int testGroup, Completion done);
    void TakeConfig(const HttpResponse& answer, const Completion& done);
    Routine DownloadImage(std::string url, Path filePath, bool lastInQueue, Completion done);
    void DownloadPopupImages(Completion done);
    static HttpRequest Request(const std::string& address);

    // Trigger rules.
    void BeginRunningTriggersAfterCheckingForUpdates();
    void TriggerCompleted(bool success);
    bool Suppressed(MonetisationType kind) const {
        return std::ranges::find(_dontShowTriggerForType, kind) != _dontShowTriggerForType.end();
    }
    std::vector<MonetisationTrigger> SelectTriggers(const std::string& triggerID, const std::string& subTriggerID);

    // Display.
    void HandleRewardedAdComplete(bool completed);
    void HandleInterstitialAdCompleted(bool completed);
    void HandleOfflinePopupClosed();
    void HandleOfflinePopupClosedForAdPopup();
    void ShowOfflineError();
    void HandleStoreInitComplete();
    std::string StoreLanguage() const;

    State _currentState = State::None;
    std::optional<MonetisationConfig> _config;
    std::optional<MonetisationSettings> _settings;
    Ref<MonetisationLocalisation> _localisation;
    std::deque<MonetisationTrigger> _triggers;
    std::vector<MonetisationType> _dontShowTriggerForType;
    Callback<bool> _completedTriggerDisplayCallback;
    std::string _cachedLanguage;
    Callback<> _initCompleteCallback;
    std::string _platform;
    RoutineHandle _timeout;
    bool _hasApplicationPaused = false;
    Date _pausedTime;
    bool _hasApplicationLostFocus = false;

    PLATFORM_COMPONENT(MonetisationManager, Component,
                       (EnableDebugLogs, UseDebugURLS, OfflineMode, AppID, DebugTestGroupLabel, AdController,
                        MonetisationPopup))
};

}  // namespace Avenor::MonetisationManager
