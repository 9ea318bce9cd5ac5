/*
 * Draws the device's test group and fetches that group's version file, config and offer pictures.
 * Each network step is a coroutine that `Guard` runs beside a timer, and it either ends the flow
 * or hands the same `done` to the next step. The usual path goes from `CheckForConfigUpdates`
 * through `DownloadConfig` and `TakeConfig` to `DownloadPopupImages`. A bad answer from the server
 * turns off to `StartAssigningTestGroup`, which may lead back to `DownloadConfig` with a new
 * group. The steps share `_settings`, `_config`, the state and the one remembered timer.
 */
#include "app/util/StringExtension.h"
#include "monetisation/MonetisationManager.h"
#include "monetisation/MonetisationTrackingEvents.h"
#include "platform/render/Bitmap.h"

namespace Avenor::MonetisationManager {

namespace {

using Events = MonetisationTrackingEvents;

/// How long a network step may take, in seconds of game time.
constexpr float kConnectionTimeoutSeconds = 50;
/// A device without a group asks for one at most this often.
constexpr std::chrono::hours kAssignmentInterval{1};

// For group 7, "[X]/config.json" becomes "7/config.json".
std::string InGroup(const std::string& address, int testGroup) {
    return StringExtension::Replace(address, "[X]", std::to_string(testGroup));
}

/// Seconds since a stored time; one that does not read counts as long ago.
double SecondsSince(const std::string& stored) {
    // The largest number makes any waiting time count as over. A stored time that lies in the
    // future gives a negative result, which counts as not yet due.
    const std::optional<Date> then = ParseStoredTime(stored);
    if (!then) return std::numeric_limits<double>::max();
    return std::chrono::duration<double>(Calendar::Now() - *then).count();
}

/// Ends a request that is still going after `seconds` of game time.
Routine AbortAfter(HttpRequest request, float seconds) {
    co_await Seconds(seconds);
    request.Abort();
}

}  // namespace

// Gives back a request that can be awaited in either case. A refused address is answered at once
// with status 0, so callers treat it like a failed connection and not like an error sent by the
// server.
HttpRequest MonetisationManager::Request(const std::string& address) {
    if (Http::IsWebAddress(address)) return Http::Get(address, kConnectionTimeoutSeconds);
    HttpRequest refused;
    refused.Complete({0, "", address.empty() ? "No server address is set" : "Not a web address: " + address});
    return refused;
}

// The old timer is stopped before the new step starts. Left running, it would later stop a step
// that is no longer current and set the state to `Ready` in the middle of the new one.
void MonetisationManager::Guard(Routine step, Completion done) {
    StopTimeout();
    const RoutineHandle running = RunTask(std::move(step));
    // A step that ended at once needs no guard, and must not have its successor's stopped.
    if (running) _timeout = RunTask(ConnectionTimeout(kConnectionTimeoutSeconds, running, std::move(done)));
}

Routine MonetisationManager::ConnectionTimeout(float seconds, RoutineHandle step, Completion done) {
    co_await Seconds(seconds);
    Log::Info("[MM] Connection timed out");
    // The step is stopped before `done` is called, so it cannot resume afterwards and change the
    // state or the config behind the caller's back.
    step.Stop();
    _currentState = State::Ready;
    done();
}

// The timer goes first, as it would otherwise fire after the flow has ended. The state is set
// before `done`, because the completion may start a run of rules that sets a state of its own.
void MonetisationManager::EndFlow(const Completion& done, bool noneWithoutConfig) {
    StopTimeout();
    _currentState = noneWithoutConfig && !_config ? State::None : State::Ready;
    done();
}

void MonetisationManager::StartAssigningTestGroup(Callback<> completedUpdatingFiles) {
    StartAssigningTestGroup(Completion(std::move(completedUpdatingFiles)));
}

// Asks for a new group at most once an hour and otherwise ends the flow with the present config.
// After 0.5 hours nothing is asked; after 1 hour, or with no time stored, the request goes out.
void MonetisationManager::StartAssigningTestGroup(Completion done) {
    if (OfflineMode || !_settings) return EndFlow(done, true);
    const std::string& stored = _settings->DateTimeOfLastGroupAssignment;
    const double hours = SecondsSince(stored) / 3600;
    DebugLog(
        "[MM] StartAssigningTestGroup hours since last checked {} or _settings.DateTimeOfLastGroupAssignment is empty: "
        "{}",
        hours, stored);
    if (!stored.empty() && hours < kAssignmentInterval.count()) return EndFlow(done, true);
    // Stamped and saved before the request, so a failed attempt uses up the hour as well. This
    // also breaks the circle with `DownloadConfig`: if the new group's files are bad too, the
    // second call finds a fresh time and ends the flow.
    _settings->DateTimeOfLastGroupAssignment = FormatStoredTime(Calendar::Now());
    SaveSettings();
    Guard(AssignTestGroupUsingRandomDistribution(done), done);
}

// Expects a body such as "0-9" and draws a number from 0 to 9, both ends included. Every failure
// leaves the group at -1, which `TakeTestGroup` takes as a sign to keep the existing config.
Routine MonetisationManager::AssignTestGroupUsingRandomDistribution(Completion done) {
    // While the state is `None`, `EventTrigger` turns away every event except the start of the
    // app.
    _currentState = State::None;
    int group = -1;
    DebugLog("[MM] Downloading TestGroup distribution file");
    const HttpResponse answer = co_await Request(DataBaseURL());
    StopTimeout();
    if (!answer.Ok()) {
        DebugLog("[MM] Failed to connect to database {}", answer.Error);
    } else if (const std::vector<std::string> parts = StringExtension::Split(answer.Body, "-"); parts.size() != 2) {
        DebugLog("[MM] Failed to parse database response {}", answer.Body);
    } else if (const auto min = ParseInteger(parts[0]), max = ParseInteger(parts[1]); !min || !max || *min > *max) {
        // A range given the wrong way round is no range: the server has answered rubbish.
        DebugLog("[MM] value returned is not a valid range{}", answer.Body);
    } else {
        group = Random::RangeInclusive(*min, *max);
    }
    TakeTestGroup(group, true, done);
}

// Here the server picks the group: the body is one number, so "12" gives group 12, while a
// negative or unreadable one leaves -1. The stored version is kept, unlike after a random draw.
Routine MonetisationManager::AssignTestGroup(Completion done) {
    _currentState = State::None;
    int group = -1;
    Http::Form form;
    form[APP_ID] = std::to_string(AppID);
    const HttpResponse answer =
        co_await (Http::IsWebAddress(DataBaseURL()) ? Http::Post(DataBaseURL(), form, kConnectionTimeoutSeconds)
                                                    : Request(DataBaseURL()));
    StopTimeout();
    if (!answer.Ok()) {
        DebugLog("[MM] Failed to connect to database {}", answer.Error);
    } else if (const std::optional<int> value = ParseInteger(answer.Body); !value) {
        DebugLog("[MM] Failed to parse database response {}", answer.Body);
    } else if (*value < 0) {
        DebugLog("[MM] value returned is negative{}", *value);
    } else {
        DebugLog("[MM] Test group assigned from database {}", *value);
        group = *value;
    }
    TakeTestGroup(group, false, done);
}

void MonetisationManager::TakeTestGroup(int group, bool resetVersion, const Completion& done) {
    if (EnableDebugLogs) ShowTestGroup(group);
    if (group < 0) {
        DebugLog("[MM] Failed to assign test group, use existing config.");
        return EndFlow(done);
    }
    // Sent before the group changes, because each event carries the current group: this one names
    // the old group, the one below the new.
    TrackMonetisationEvent(Events::TEST_GROUP_REMOVED_EVENT);
    _settings->TestGroup = group;
    // Versions are compared with the last one seen, which belonged to the old group. At 0, any
    // version from 1 up counts as newer and the config is fetched.
    if (resetVersion) _settings->VersionOfLastChecked = 0;
    SaveSettings();
    TrackMonetisationEvent(Events::TEST_GROUP_ASSIGNED_EVENT);
    Guard(DownloadConfig(group, done), done);
}

bool MonetisationManager::IsTestGroupAssigned() const {
    return _settings && _settings->TestGroup != -1;
}

// More than a question: a yes for a device with a config also stamps the time, so a second call
// straight after says no. With a waiting time of 600 seconds, 599 is too early and 600 is enough.
// The new time stays in memory until something saves the settings.
bool MonetisationManager::CanCheckForConfigUpdates() {
    if (OfflineMode) return false;
    if (!_config) return true;
    const double seconds = SecondsSince(_settings->DateTimeOfLastChecked);
    DebugLog("[MM] CanCheckForConfigUpdates seconds since last checked {}", seconds);
    if (seconds < _config->SecondsBeforeCheckingForUpdate) return false;
    _settings->DateTimeOfLastChecked = FormatStoredTime(Calendar::Now());
    return true;
}

void MonetisationManager::CheckForConfigUpdates(Callback<> completedUpdatingFiles) {
    CheckForConfigUpdates(Completion(std::move(completedUpdatingFiles)));
}

// Needs the settings loaded unless the check is refused, since the group is read from them.
void MonetisationManager::CheckForConfigUpdates(Completion done) {
    if (!CanCheckForConfigUpdates()) return EndFlow(done, true);
    DebugLog("[MM] Begin download of config file");
    Guard(DownloadConfig(_settings->TestGroup, done), done);
}

Routine MonetisationManager::DownloadConfig(int testGroup, Completion done) {
    _currentState = State::DownloadingConfig;
    const std::string versionAddress = InGroup(VersionURL(), testGroup);
    DebugLog("[MM] DownloadConfig Version file: {}", versionAddress);
    const HttpResponse version = co_await Request(versionAddress);
    bool newer = false;
    // Status 0 means that no answer came; that case falls through, and the flow ends with the
    // present config. An error status means the server has no usable file for this group, so
    // another group is sought.
    if (version.Status != 0 && !version.Ok()) {
        Log::Info("[MM] HTTP error while downloading config version file ");
        StartAssigningTestGroup(done);
        co_return;
    }
    if (version.Ok()) {
        const std::optional<int> number = ParseInteger(version.Body);
        if (!number) {
            Log::Info("[MM] Cannot parse version file");
            StartAssigningTestGroup(done);
            co_return;
        }
        Log::Info("[MM] {}", *number);
        // With 4 stored, a file saying 5 leads to a download, while 4 or 3 ends the flow.
        if (_settings->VersionOfLastChecked < *number) {
            // Saved before the config is fetched: a failed fetch waits for the next version.
            _settings->VersionOfLastChecked = *number;
            SaveSettings();
            newer = true;
        }
    }
    if (!newer) {
        EndFlow(done, true);
        co_return;
    }
    const std::string configAddress = InGroup(ConfigURL(), testGroup);
    DebugLog("[MM] DownloadConfig URL: {}", configAddress);
    // The timer from `Guard` still runs, so the version file and the config share its 50 seconds.
    const HttpResponse config = co_await Request(configAddress);
    StopTimeout();
    TakeConfig(config, done);
}

// Replaces the config only after every check has passed; until then the old one stays in force.
// Refused content leads to a new group, a lost connection just ends the flow.
void MonetisationManager::TakeConfig(const HttpResponse& answer, const Completion& done) {
    if (answer.Status != 0 && !answer.Ok()) {
        Log::Info("[MM] HTTP error while downloading config");
        return StartAssigningTestGroup(done);
    }
    if (!answer.Ok()) {
        Log::Error("[MM] {}", answer.Error);
        return EndFlow(done);
    }
    std::optional<MonetisationConfig> config = FromJson<MonetisationConfig>(answer.Body);
    if (!config) {
        Log::Info("[MM] Cannot parse config file");
        return StartAssigningTestGroup(done);
    }
    // A device that has a config accepts only the same campaign; one without takes whichever
    // comes.
    if (_config && config->CampaignID != _config->CampaignID) {
        Log::Info("[MM] config is null");
        return StartAssigningTestGroup(done);
    }
    if (!config->TestGroupActive) {
        Log::Info("[MM] test group marked as inactive");
        return StartAssigningTestGroup(done);
    }
    _config = std::move(config);
    SaveConfig();
    ConfigFileUpdated();
    DownloadPopupImages(done);
}

void MonetisationManager::DownloadPopupImages(Callback<> completedUpdatingFiles) {
    DownloadPopupImages(Completion(std::move(completedUpdatingFiles)));
}

// Collects the pictures of offers that are not yet on the device. This stage runs without the
// timer of `Guard`; each download has its own deadline instead.
void MonetisationManager::DownloadPopupImages(Completion done) {
    std::vector<std::pair<std::string, Path>> missing;
    if (_config) {
        for (const MonetisationTrigger& trigger : _config->Triggers) {
            if (trigger.EventID != "IAP" || trigger.PopupImageUrl.empty()) continue;
            const std::optional<std::string> name = ImageFileName(trigger.PopupImageUrl);
            if (!name) {
                Log::Info("[MM] Not an image address: {}", trigger.PopupImageUrl);
                continue;
            }
            const Path file = LocalImagesPath() / *name;
            // A file of that name is taken as present without a look at its content, which is why
            // `DownloadImage` writes only pictures that decode.
            if (Files::Exists(file)) continue;
            // Holds events back while pictures are on their way.
            _currentState = State::DownloadingConfig;
            missing.emplace_back(trigger.PopupImageUrl, file);
        }
    }
    if (OfflineMode || missing.empty()) {
        _currentState = State::Ready;
        return done();
    }
    // The downloads run side by side. With three missing, only the third carries the flag that
    // ends the flow, so the first two may still be loading at that moment.
    for (size_t each = 0; each < missing.size(); ++each)
        RunTask(DownloadImage(missing[each].first, missing[each].second, each + 1 == missing.size(), done));
}

// Address and path are taken by value, because the coroutine outlives the caller's list.
Routine MonetisationManager::DownloadImage(std::string url, Path filePath, bool lastInQueue, Completion done) {
    DebugLog("[MM] Downloading image {}", url);
    // A picture gets the time of any other network step: the flow may wait for it, and a server that sends it a little
    // at a time is never silent for long enough to be dropped.
    const HttpRequest request = Request(url);
    // The deadline ends the request and not this routine, which still has to reach the call of
    // `done` below.
    const RoutineHandle deadline = RunTask(AbortAfter(request, kConnectionTimeoutSeconds));
    const HttpResponse answer = co_await request;
    deadline.Stop();
    if (!answer.Ok()) {
        Log::Info("[MM] {}", answer.Error);
    } else if (!Bitmap::Decode(answer.Body)) {
        // Kept, it would stand in for the picture for good.
        Log::Info("[MM] Not a picture: {}", url);
    } else {
        // A picture that failed leaves no file, so the next call of `DownloadPopupImages` tries it
        // again.
        Files::Write(filePath, answer.Body);
    }
    // The flow ends with the download started last, whether or not that one arrived.
    if (lastInQueue) {
        _currentState = State::Ready;
        done();
    }
}

}  // namespace Avenor::MonetisationManager
