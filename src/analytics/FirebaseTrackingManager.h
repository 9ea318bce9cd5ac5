#pragma once

#include "analytics/NightveilTrackingEvents.h"
#include "analytics/TrackingParams.h"
#include "app/startup/AbstractService.h"

namespace platform {
struct AnalyticsParameter;
}

/// Sends the game's analytics events, and times its sessions, missions and hideout visits. Events raised before the
/// client is ready are dropped.
class FirebaseTrackingManager : public AbstractService {
public:
    void Setup() override;

    void TrackEvent(const std::string& eventName, const std::vector<TrackingParams>& parms = {});
    /// With an empty value, the event has no parameter.
    void TrackEvent(const std::string& eventName, const std::string& paramName, const std::string& paramValue);
    void TrackEvent(const std::string& eventName, const std::string& paramName, int paramValue);
    void TrackEvent(const std::string& eventName, const std::string& paramName, float paramValue);
    /// Adds the selected hero as the last parameter.
    void TrackChracterEvent(const std::string& eventName, std::vector<TrackingParams> parms = {});

    void MissionStart(const std::string& missionType, int missionNumber, const std::string& missionTarget);
    /// Does nothing unless a mission was started.
    void MissionEnd(const std::string& endType, int score, int distance, bool hasCompletedMission);
    void HideoutStart();
    void HideoutEnd(const std::string& endType);

private:
    void Update() override;
    void OnAppPause(bool paused) override;

    void DelayedSetup();
    void TrackFirstRun();
    void TrackSessionStart();
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) const;

    bool _canTrack = false;
    bool _initialised = false;
    /// When the session and the last activity began, in real time since the app started.
    float _timeSinceStartup = 0;
    float _activityStartTime = 0;
    std::string _currentMissionType;
    int _currentMissionNumber = 0;
    bool _missionStarted = false;
    bool _hideoutStarted = false;
    int _missionsPlayed = 0;
    int _hideoutsPlayed = 0;

    PLATFORM_COMPONENT(FirebaseTrackingManager, AbstractService, ())
};
