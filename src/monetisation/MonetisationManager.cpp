/*
 * Keeps one monetisation manager alive across scenes, with its settings and config stored in the
 * data folder. Init passes control to the ad controller; once that reports back, the settings are
 * loaded, then the config, and then a check for updates begins. A return from a pause or a
 * regained focus repeats the check. `_settings` and `_config` are empty until loaded, so the
 * methods that can run earlier test them first. Events from the controller and the manager leave
 * through TrackMonetisationEvent.
 */
#include "monetisation/MonetisationManager.h"

#include "monetisation/MonetisationAdController.h"
#include "monetisation/MonetisationLocalisation.h"
#include "monetisation/MonetisationPopup.h"
#include "monetisation/MonetisationTrackingEvents.h"
#include "platform/device/AnalyticsLog.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceSettings.h"
#include "platform/render/Bitmap.h"
#include "platform/render/Texture.h"
#include "platform/text/Text.h"

namespace Avenor::MonetisationManager {

namespace {

using Events = MonetisationTrackingEvents;

constexpr const char* kDefaultConfig = "MM/defaultConfig";
constexpr const char* kDefaultPopupImage = "MM/defaultPopupImage";
constexpr const char* kDefaultPopupImageFile = "defaultPopupImage.png";
/// A return after a longer pause is a new session.
constexpr std::chrono::minutes kSessionBreak{2};

// Drops one trailing slash and adds none, so `path` has to bring its own: "a/" and "/b" give
// "a/b". An empty host stays empty, so that an unset server does not turn into a bare path.
std::string JoinAddress(const std::string& host, const char* path) {
    if (host.empty()) return "";
    return (host.ends_with('/') ? host.substr(0, host.size() - 1) : host) + path;
}

}  // namespace

void MonetisationManager::OnCreate() {
    EnableDebugLogs = Device::IsDebugBuild();
    // A second manager removes its own node and returns before it touches `Instance`, so the first
    // one stays in charge.
    if (Instance && Instance != this) {
        GetNode().Destroy();
        return;
    }
    Scenes::KeepAcrossScenes(GetNode());
    Instance = this;
    const DeviceSettings& servers = DeviceSettings::Get();
    // The debug and live addresses start out equal, so `UseDebugURLS` makes a difference only if
    // one of them is changed later.
    DebugDatabaseURL = LiveDatabaseURL = JoinAddress(servers.MonetisationTestGroupAddress, DATABASE_PATH);
    DebugGroupURL = LiveGroupURL = JoinAddress(servers.MonetisationConfigAddress, GROUPS_PATH);
}

void MonetisationManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the manager still in use.
    if (Instance == this) Instance = nullptr;
}

Path MonetisationManager::LocalFolderPath() const {
    return Files::DataFolder() / LOCAL_FOLDER;
}

Path MonetisationManager::LocalCofigPath() const {
    return Files::DataFolder() / LOCAL_CONFIG_PATH;
}

Path MonetisationManager::LocalSettingsPath() const {
    return Files::DataFolder() / LOCAL_SETTINGS_PATH;
}

Path MonetisationManager::LocalImagesPath() const {
    return Files::DataFolder() / LOCAL_IMAGES_PATH;
}

std::string MonetisationManager::ConfigURL() const {
    Log::Info("Config URL {}", UseDebugURLS ? "True" : "False");
    const std::string& folder = UseDebugURLS ? DebugGroupURL : LiveGroupURL;
    // An empty folder address gives an empty result instead of the file path alone.
    return folder.empty() ? "" : folder + CONFIG_PATH;
}

std::string MonetisationManager::VersionURL() const {
    const std::string& folder = UseDebugURLS ? DebugGroupURL : LiveGroupURL;
    return folder.empty() ? "" : folder + VERSION_PATH;
}

void MonetisationManager::Init(const std::string& platform, Callback<> initComplete) {
    _initCompleteCallback = std::move(initComplete);
    _platform = platform;
    _localisation = GetNode().GetOrAdd<MonetisationLocalisation>();
    DebugLog("[MM] Initting");
    // Offline, start-up ends here, with no settings or config loaded. The callback is moved out
    // before it is called, so it cannot be run again from the member.
    if (OfflineMode) {
        std::exchange(_initCompleteCallback, {})();
        return;
    }
    // Online, the rest of start-up waits for the controller to call AdManagerSetupComplete;
    // nothing is read from disk before that.
    if (AdController) AdController->Setup(this, {this, &MonetisationManager::AdManagerSetupComplete});
}

void MonetisationManager::AdManagerSetupComplete() {
    DebugLog("[MM] AdManagerSetupComplete");
    if (MonetisationPopup) MonetisationPopup->SetManager(this);
    // Settings come before the config because loading the config ends in SaveSettings, which does
    // nothing without them. The update check needs them for the test group, and the session event
    // below would otherwise report group -1.
    LoadLocalSettings();
    LoadLocallyStoredConfig();
    CheckFilesForUpdate(Completion({this, [this] { std::exchange(_initCompleteCallback, {})(); }}));
    TrackMonetisationEvent(Events::SESSION_START_EVENT);
}

void MonetisationManager::LoadLocalSettings() {
    DebugLog("[MM] LoadLocalSettings");
    if (const auto text = Files::Read(LocalSettingsPath())) {
        // A file that cannot be read is left as it is; the defaults stand in for it until the next save.
        _settings = FromJson<MonetisationSettings>(*text).value_or(MonetisationSettings{});
        if (EnableDebugLogs) ShowTestGroup(_settings->TestGroup);
    } else {
        // With no file yet, the defaults are stamped with the current time and saved at once, so
        // that the next start finds a file.
        _settings = MonetisationSettings{};
        _settings->DateTimeOfLastChecked = FormatStoredTime(Calendar::Now());
        SaveSettings();
    }
    DebugLog("[MM] LoadLocalSettings -- {}", ToJson(*_settings));
}

// Falls back from the stored file to the bundled default and then to an empty config, so `_config`
// always has a value when ConfigFileUpdated uses it.
void MonetisationManager::LoadLocallyStoredConfig() {
    std::optional<MonetisationConfig> stored;
    if (const auto text = Files::Read(LocalCofigPath())) {
        DebugLog("[MM] LoadLocallyStoredConfig");
        stored = FromJson<MonetisationConfig>(*text);
    }
    if (stored) {
        _config = std::move(stored);
    } else {
        const AssetPtr<TextAsset> defaults = Assets::Load<TextAsset>(kDefaultConfig);
        _config = defaults ? FromJson<MonetisationConfig>(defaults->Text).value_or(MonetisationConfig{})
                           : MonetisationConfig{};
        if (const AssetPtr<Texture> picture = Assets::Load<Texture>(kDefaultPopupImage)) {
            Files::CreateFolder(LocalImagesPath());
            Files::Write(LocalImagesPath() / kDefaultPopupImageFile, picture->ReadPixels().EncodePng());
        }
        // Only a config that cannot be read is kept as it is on disk.
        if (!Files::Exists(LocalCofigPath())) SaveConfig();
    }
    ConfigFileUpdated();
    DownloadPopupImages(Callback<>{});
}

// Brings what depends on `_config` up to date after it has been replaced. `_config` must be set,
// because AssignGUIDs reads it without a check. The state becomes Ready whatever it was before.
void MonetisationManager::ConfigFileUpdated() {
    AssignGUIDs();
    SaveSettings();
    _currentState = State::Ready;
    PreloadAdIDs();
    SetupLocalisation();
}

void MonetisationManager::AssignGUIDs() {
    // The loop takes references, so the GUIDs end up in `_config` itself and not in copies.
    for (MonetisationTrigger& trigger : _config->Triggers) trigger.AssignGUID();
}

void MonetisationManager::SaveConfig() {
    if (!_config) return;
    Files::CreateFolder(LocalFolderPath());
    Files::Write(LocalCofigPath(), ToJson(*_config));
}

void MonetisationManager::SaveSettings() {
    // Returning early keeps an existing file from being overwritten while no settings are loaded.
    if (!_settings) return;
    Files::CreateFolder(LocalFolderPath());
    Files::Write(LocalSettingsPath(), ToJson(*_settings));
}

void MonetisationManager::CheckFilesForUpdate(Callback<> completedUpdatingFiles) {
    CheckFilesForUpdate(Completion(std::move(completedUpdatingFiles)));
}

void MonetisationManager::CheckFilesForUpdate(Completion done) {
    // No check starts while an item is on display; ConfigFileUpdated would replace that state with
    // Ready if it ran then.
    if (_currentState == State::DisplayingItem) return;
    DebugLog("[MM] CheckFilesForUpdate");
    if (OfflineMode) return done();
    // A config check is made only once a test group is known; without one, the group is assigned
    // first.
    if (IsTestGroupAssigned()) {
        DebugLog("[MM] Test Group Assigned, checking config for update");
        CheckForConfigUpdates(std::move(done));
    } else {
        DebugLog("[MM] Assigning test group and downloading file");
        StartAssigningTestGroup(std::move(done));
    }
}

void MonetisationManager::ShowTestGroup(int group) const {
    if (DebugTestGroupLabel) DebugTestGroupLabel->SetText(fmt::format("Test Group: {}", group));
}

void MonetisationManager::OnAppPause(bool paused) {
    if (paused) {
        _pausedTime = Calendar::Now();
        _hasApplicationPaused = true;
        return;
    }
    // A resume counts only after a recorded pause and once settings exist, since the update check
    // depends on them.
    if (!_hasApplicationPaused || !_settings) return;
    // The state is read before the update check, which may change it, so the session rule below
    // judges the state the player came back to.
    const State before = _currentState;
    CheckFilesForUpdate(Callback<>{});
    const auto away = Calendar::Now() - _pausedTime;
    Log::Info("[MM] Minutes since pause {}", std::chrono::duration<double, std::ratio<60>>(away).count());
    // Three minutes away in Ready starts a new session; exactly two minutes does not, nor does any
    // absence while an item is on display.
    if (away > kSessionBreak && (before == State::None || before == State::Ready))
        TrackMonetisationEvent(Events::SESSION_START_EVENT);
}

void MonetisationManager::OnAppFocus(bool focused) {
    if (!focused) {
        _hasApplicationLostFocus = true;
        return;
    }
    // Gaining focus without having lost it before, as at launch, starts no check. Sessions are not
    // counted here but in OnAppPause.
    if (_hasApplicationLostFocus && _settings) CheckFilesForUpdate(Callback<>{});
}

// `parameters` is a copy, so the two values added here do not reach the caller's list.
void MonetisationManager::TrackMonetisationEvent(const std::string& eventName, std::vector<TrackingParams> parameters) {
    if (OfflineMode) return;
    // -1 marks an event sent before the settings were loaded.
    const std::string group = std::to_string(_settings ? _settings->TestGroup : -1);
    parameters.emplace_back(Events::TEST_GROUP_PARAM, group);
    parameters.emplace_back(Events::ADS_REMOVED_PARAM, std::string("0"));
    Log::Info("[MM] Tracking monetisation event {} test Group:: {}", eventName, group);
    std::vector<AnalyticsParameter> sent;
    for (const TrackingParams& parameter : parameters) sent.push_back({parameter.paramName, parameter.stringValue});
    // A failure in analytics is logged and goes no further, so the caller, such as a controller
    // reporting an advert, carries on.
    try {
        AnalyticsLog::Record(eventName, sent);
    } catch (const std::exception& error) {
        Log::Info("•••• Track Event Error : {} | {}", eventName, error.what());
    }
}

bool MonetisationManager::IsOnline() {
    return Device::IsNetworkReachable();
}

}  // namespace Avenor::MonetisationManager
