/*
 * Turns session, mission and hideout moments into named events with typed parameters. Setup
 * schedules an availability check whose answer sets _canTrack; the next Update then raises the
 * opening events once and sets _initialised. From there, pausing the app ends a session and
 * resuming it begins another. The start methods leave behind a flag and a start time, from which
 * the matching end method works out a duration before it raises the count reported at the next
 * pause. Every event passes through Send, which drops it while _canTrack is false.
 */
#include "analytics/FirebaseTrackingManager.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "platform/device/AnalyticsLog.h"
#include "services/save/GameData.h"
#include "services/save/GameSave.h"

namespace {

using Names = NightveilTrackingEvents;

constexpr float kSetupDelay = 0.2f;

float RealTime() {
    return static_cast<float>(Time::Clock());
}

// Gives whole seconds, rounded: a start at 12.0 read at 72.6 gives 61.
int SecondsSince(float start) {
    return RoundToInt(RealTime() - start);
}

std::string Timestamp() {
    return Calendar::FormatUtc(Calendar::Now(), "%Y-%m-%d %H:%M:%SZ");
}

// The enumerator's own name goes into the events, so renaming a character changes what is
// reported.
std::string HeroName() {
    return EnumName(Services::Data()->SelectedCharacter);
}

// For the log only. A text comes first here, then an integer, then the real number, so an empty
// text without a number prints as -1, the initial float, whereas ForClient leaves it out.
std::string ValueText(const TrackingParams& param) {
    if (!param.stringValue.empty()) return param.stringValue;
    return fmt::format("{}", param.HasInt() ? static_cast<float>(param.intValue()) : param.floatValue());
}

// A real number wins over an integer, and that over a text; a parameter with none of them is left out.
std::vector<AnalyticsParameter> ForClient(const std::vector<TrackingParams>& parms) {
    std::vector<AnalyticsParameter> parameters;
    for (const TrackingParams& param : parms) {
        if (param.HasFloat()) {
            // Widening float to double, and int to 64 bits below, is exact, so the braces accept
            // it without a narrowing error.
            parameters.push_back({param.paramName, double{param.floatValue()}});
        } else if (param.HasInt()) {
            parameters.push_back({param.paramName, int64_t{param.intValue()}});
        } else if (!param.stringValue.empty()) {
            parameters.push_back({param.paramName, param.stringValue});
        }
    }
    return parameters;
}

}  // namespace

void FirebaseTrackingManager::Setup() {
    CallAfter(kSetupDelay, &FirebaseTrackingManager::DelayedSetup);
    _canTrack = false;
}

void FirebaseTrackingManager::DelayedSetup() {
    Log::Info("Session ID: {}", Services::Data()->SessionID());
    AnalyticsLog::CheckAvailable().Then(this, [this](bool available) {
        _canTrack = available;
        if (!available) Log::Error("The analytics client is unavailable");
    });
}

void FirebaseTrackingManager::Update() {
    // Polls until the availability answer arrives. If the client is unavailable, _initialised
    // stays false and the opening events are not raised.
    if (!_canTrack || _initialised) return;
    // The order decides the order of the events: on a first run, the first-open event precedes the
    // session start.
    TrackFirstRun();
    TrackSessionStart();
    _initialised = true;
}

void FirebaseTrackingManager::OnAppPause(bool paused) {
    // Until the opening events have gone out there is no session to end, so earlier pauses and
    // resumes are ignored.
    if (!_initialised) return;
    if (paused) {
        // With a session begun at 100.0 and a pause at 160.4, the event reports 60 seconds, plus
        // the activities finished since the session began.
        return TrackEvent(Names::EVENT_SESSION_DURATION, {{Names::EVENT_SECONDS, SecondsSince(_timeSinceStartup)},
                                                          {Names::PARAM_MISSIONS_PLAYED, _missionsPlayed},
                                                          {Names::PARAM_HIDEOUTS_PLAYED, _hideoutsPlayed}});
    }
    // Time in the background belongs to no session: after a pause at 160 and a return at 400, the
    // new session is timed from 400.
    _timeSinceStartup = RealTime();
    TrackSessionStart();
}

void FirebaseTrackingManager::TrackFirstRun() {
    Log::Info("Tracking has started!");
    MasterProfile& master = *Services::Save()->MasterProfile();
    // A true FirstRun means that the first-open event was already raised, not that this is the
    // first run.
    if (master.FirstRun) return;
    TrackEvent(Names::EVENT_APP_OPEN, {{Names::PARAM_NATIVE_LANG, Services::CMS()->GetDeviceLanguage()},
                                       {Names::PARAM_USED_LANG, Services::CMS()->GetCurrentLanguage()}});
    master.FirstRun = true;
    _timeSinceStartup = RealTime();
}

void FirebaseTrackingManager::TrackSessionStart() {
    // The counts belong to one session. A mission left open when the app pauses is counted in the
    // session in which it ends.
    _missionsPlayed = 0;
    _hideoutsPlayed = 0;
    TrackEvent(Names::EVENT_SESSION_START, {{Names::PARAM_SESSION_START_TS, Timestamp()}});
}

// The log line is written even when Send then drops the event, so a logged event is not proof of a
// sent one.
void FirebaseTrackingManager::TrackEvent(const std::string& eventName, const std::vector<TrackingParams>& parms) {
    std::string line = "EVENT NAME:" + eventName;
    for (const TrackingParams& param : parms) line += "\n" + param.paramName + " : " + ValueText(param);
    Log::Info("{}", line);
    Send(eventName, ForClient(parms));
}

void FirebaseTrackingManager::TrackEvent(const std::string& eventName, const std::string& paramName,
                                         const std::string& paramValue) {
    // Goes straight to Send, without the log line that the list form writes. ForClient drops an
    // empty value here.
    Send(eventName, ForClient({{paramName, paramValue}}));
}

void FirebaseTrackingManager::TrackEvent(const std::string& eventName, const std::string& paramName, int paramValue) {
    // Tested here as well as in Send, so that a dropped event is not logged either.
    if (_canTrack) TrackEvent(eventName, {{paramName, paramValue}});
}

void FirebaseTrackingManager::TrackEvent(const std::string& eventName, const std::string& paramName, float paramValue) {
    if (_canTrack) TrackEvent(eventName, {{paramName, paramValue}});
}

// The list is taken by value, so the hero is appended to this method's own copy and not to the
// caller's list.
void FirebaseTrackingManager::TrackChracterEvent(const std::string& eventName, std::vector<TrackingParams> parms) {
    parms.emplace_back(Names::PARAM_CHARACTER_TYPE, HeroName());
    TrackEvent(eventName, parms);
}

void FirebaseTrackingManager::Send(const std::string& eventName,
                                   const std::vector<AnalyticsParameter>& parameters) const {
    if (_canTrack) Guarded("an analytics event", [&] { AnalyticsLog::Record(eventName, parameters); });
}

void FirebaseTrackingManager::MissionStart(const std::string& missionType, int missionNumber,
                                           const std::string& missionTarget) {
    // Missions and hideouts share this one start time, so they must not overlap: a hideout opened
    // during a mission would restart the mission's clock.
    _activityStartTime = RealTime();
    // Kept because MissionEnd is not given the type or number, yet must report the same ones.
    _currentMissionType = missionType;
    _currentMissionNumber = missionNumber;
    TrackChracterEvent(Names::EVENT_ACTIVITY_STARTED, {{Names::PARAM_ACTIVITY_TITLE, HeroName() + "_mission"},
                                                       {Names::PARAM_MISSION_NUMBER, missionNumber},
                                                       {Names::PARAM_ACTIVITY_TYPE, missionType},
                                                       {Names::PARAM_ACTIVITY_TARGET, missionTarget},
                                                       {Names::PARAM_ACTIVITY_START_TS, Timestamp()}});
    _missionStarted = true;
}

// Reports the mission that MissionStart recorded. Completion goes out as the integer 1 or 0, and a
// start at 40.0 with an end at 95.3 gives a duration of 55.
void FirebaseTrackingManager::MissionEnd(const std::string& endType, int score, int distance,
                                         bool hasCompletedMission) {
    if (!_missionStarted) return;
    TrackChracterEvent(Names::EVENT_ACTIVITY_ENDED, {{Names::PARAM_ACTIVITY_TITLE, HeroName() + "_mission"},
                                                     {Names::PARAM_MISSION_NUMBER, _currentMissionNumber},
                                                     {Names::PARAM_ACTIVITY_TYPE, _currentMissionType},
                                                     {Names::PARAM_STARS_COLLECTED, score},
                                                     {Names::PARAM_DISTANCE, distance},
                                                     {Names::EVENT_MISSION_COMPLETE, hasCompletedMission ? 1 : 0},
                                                     {Names::PARAM_ACTIVITY_FINISHED_TYPE, endType},
                                                     {Names::PARAM_DURATION, SecondsSince(_activityStartTime)}});
    // Clearing the flag makes a second end call do nothing, so one mission is neither reported nor
    // counted twice.
    _missionStarted = false;
    ++_missionsPlayed;
}

// Uses the same activity event as a mission; the "_hideout" ending of the title and the absent
// mission parameters tell them apart.
void FirebaseTrackingManager::HideoutStart() {
    _activityStartTime = RealTime();
    TrackChracterEvent(Names::EVENT_ACTIVITY_STARTED, {{Names::PARAM_ACTIVITY_TITLE, HeroName() + "_hideout"},
                                                       {Names::PARAM_ACTIVITY_START_TS, Timestamp()}});
    _hideoutStarted = true;
}

void FirebaseTrackingManager::HideoutEnd(const std::string& endType) {
    // Without a matching start, the shared start time would belong to some other activity, so
    // nothing is sent.
    if (!_hideoutStarted) return;
    TrackChracterEvent(Names::EVENT_ACTIVITY_ENDED, {{Names::PARAM_ACTIVITY_TITLE, HeroName() + "_hideout"},
                                                     {Names::PARAM_ACTIVITY_FINISHED_TYPE, endType},
                                                     {Names::PARAM_DURATION, SecondsSince(_activityStartTime)}});
    _hideoutStarted = false;
    ++_hideoutsPlayed;
}
