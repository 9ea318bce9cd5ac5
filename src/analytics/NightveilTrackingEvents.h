/*
 * Gives the tracking code its shared vocabulary: fixed texts for events, for parameter names and
 * for the reasons an activity ended. FirebaseTrackingManager passes them as event names or pairs
 * them with values in TrackingParams. The prefix of a constant does not settle its role, since
 * some EVENT_ constants serve as parameter names and some PARAM_ constants are values. The texts
 * are what reaches the analytics client, so changing one splits the recorded data between an old
 * and a new name, while renaming a constant does not.
 */
#pragma once

/// The names of the game's analytics events and of their parameters.
struct NightveilTrackingEvents {
    // Raised by TrackFirstRun, which skips it once the master profile's FirstRun is true.
    static constexpr const char* EVENT_APP_OPEN = "AppFirstOpened";
    static constexpr const char* EVENT_SCREEN_CHANGE = "ScreenChange";
    static constexpr const char* EVENT_MISSION_STARTED = "MissionStarted";
    static constexpr const char* EVENT_HIDEOUT_OPENED = "HideoutOpened";
    static constexpr const char* EVENT_SHOP_OPENED = "ShopOpened";
    static constexpr const char* EVENT_POWERUP_UPGRADED = "PowerupUpgraded";
    static constexpr const char* EVENT_LEVEL_COMPLETE = "LevelComplete";
    // FirebaseTrackingManager uses this as a parameter name: MissionEnd attaches it to the
    // activity's end event with 1 for completed and 0 for not.
    static constexpr const char* EVENT_MISSION_COMPLETE = "MissionComplete";
    static constexpr const char* EVENT_RUN_COMPLETE = "RunComplete";
    static constexpr const char* EVENT_RUN_SAVED = "RunSaved";
    static constexpr const char* EVENT_REWARD_UNLOCKED = "RewardUnlocked";
    static constexpr const char* EVENT_EXIT_MISSION = "ExitMission";
    static constexpr const char* EVENT_SHOP_PACK_VIEWED_DESCRIPTION = "ShopViewedPackDescription";
    static constexpr const char* EVENT_SETTINGS_POPUP_OPENED = "SettingsPopupOpened";
    static constexpr const char* EVENT_SWITCH_PROFILE_OPENED = "SwitchProfileOpened";
    static constexpr const char* EVENT_PAUSE_POPUP_OPENED = "PausePopupOpened";
    static constexpr const char* EVENT_EXIT_PRIVACY_POLICY = "ExitPrivacyPolicy";
    static constexpr const char* EVENT_PARENTS_GATE_OPENED = "ParentsGateOpened";
    static constexpr const char* EVENT_EXIT_URL = "ExitToURL";
    static constexpr const char* EVENT_EXIT_KIDS_SAFE = "ExitKidSafeLogo";
    static constexpr const char* EVENT_HELP_POPUP_OPENED = "HelpPopupOpened";
    static constexpr const char* EVENT_MUTE_MUSIC = "MuteMusic";
    static constexpr const char* EVENT_UNMUTE_MUSIC = "UnMuteMusic";
    static constexpr const char* EVENT_MUTE_SFX = "MuteSFX";
    static constexpr const char* EVENT_UNMUTE_SFX = "UnMuteSFX";
    static constexpr const char* EVENT_MUTE_VO = "MuteVO";
    static constexpr const char* EVENT_CROSS_PROMOTIONAL_TOOL_OPENED = "CrossPromotionalToolOpened";
    static constexpr const char* EVENT_CROSS_PROMOTIONAL_TOOL_CLOSED = "CrossPromotionalToolClosed";
    static constexpr const char* EVENT_PARENTS_GATE_SUCCESS = "ParentsGateSuccess";
    static constexpr const char* EVENT_PARENTS_GATE_FAILED = "ParentsGateFailed";
    // The event sent when the app is paused. Its text speaks of the session's end; the length
    // itself travels under EVENT_SECONDS.
    static constexpr const char* EVENT_SESSION_DURATION = "SessionEnded";
    // A parameter name despite its prefix: it carries the whole seconds of the session inside
    // EVENT_SESSION_DURATION.
    static constexpr const char* EVENT_SECONDS = "SessionDuration";
    static constexpr const char* EVENT_SESSION_START = "SessionStart";
    // Shared by missions and hideouts, as is EVENT_ACTIVITY_ENDED, so a report has to separate
    // them by the activity title.
    static constexpr const char* EVENT_ACTIVITY_STARTED = "ActivityStart";
    static constexpr const char* EVENT_ACTIVITY_ENDED = "ActivityEnd";

    static constexpr const char* PARAM_NATIVE_LANG = "NativeLanguage";
    static constexpr const char* PARAM_USED_LANG = "UsedLanguage";
    static constexpr const char* PARAM_SCREEN_NAME = "ScreenName";
    // TrackChracterEvent appends this itself, so a caller that also passes it would put the name
    // in the list twice.
    static constexpr const char* PARAM_CHARACTER_TYPE = "Character";
    static constexpr const char* PARAM_MISSION_TYPE = "MissionType";
    static constexpr const char* PARAM_MISSION_NUMBER = "MissionNumber";
    static constexpr const char* PARAM_POWERUP_UPGRADED = "PowerupName";
    static constexpr const char* PARAM_POWERUP_LEVEL = "PowerupLevel";
    static constexpr const char* PARAM_DIFFICULTY = "Difficulty";
    static constexpr const char* PARAM_STARS_COLLECTED = "StarsCollected";
    static constexpr const char* PARAM_DISTANCE = "Distance";
    // Has the same text as PARAM_DURATION, so the two cannot be told apart in recorded data and
    // must not be put in one event.
    static constexpr const char* PARAM_TIME = "Duration";
    static constexpr const char* PARAM_SHOP_PACK_ID = "ShopPackID";
    static constexpr const char* PARAM_URL = "URL";
    static constexpr const char* PARAM_SESSION_ID = "SessionID";
    // Carries a UTC text such as "2001-02-03 04:05:06Z", not a number; PARAM_ACTIVITY_START_TS has
    // the same form.
    static constexpr const char* PARAM_SESSION_START_TS = "SessionStartTS";
    static constexpr const char* PARAM_ACTIVITY_TITLE = "ActivityTitle";
    static constexpr const char* PARAM_ACTIVITY_TYPE = "ActivityType";
    static constexpr const char* PARAM_ACTIVITY_TARGET = "ActivityTarget";
    // Its value is the end type given to MissionEnd or HideoutEnd, for which the constants at the
    // bottom supply texts.
    static constexpr const char* PARAM_ACTIVITY_FINISHED_TYPE = "ActivityFinishAction";
    static constexpr const char* PARAM_ACTIVITY_ATTEMPT = "ActivityAttempt";
    static constexpr const char* PARAM_ACTIVITY_START_TS = "ActivityStartTS";
    static constexpr const char* PARAM_DURATION = "Duration";
    static constexpr const char* PARAM_MISSIONS_PLAYED = "MissionsPlayed";
    static constexpr const char* PARAM_HIDEOUTS_PLAYED = "HideoutsPlayed";

    // Why an activity ended.
    static constexpr const char* PARAM_MISSION_ENDED_OBSTACLE = "HitObstacle";
    // Spelled the same as EVENT_MISSION_COMPLETE, but meant as a value, so only its position in
    // the event gives it meaning.
    static constexpr const char* PARAM_MISSION_ENDED_MISSION_COMPLETE = "MissionComplete";
    static constexpr const char* PARAM_MISSION_ENDED_ABANDONED = "Abandoned";
    static constexpr const char* PARAM_EXITED_HIDEOUT = "Exited";
};
