/*
 * Gives the module's analytics names one spelling as compile-time constants, event names first and
 * parameter keys after them. A sender pairs the two: `MonetisationPopup` sends
 * `IAP_POPUP_CANCELLED_EVENT` with the offer's bundle ID under `IAP_ID_PARAM`. The strings are
 * what gets reported, so changing one changes the reported name, while renaming a constant does
 * not.
 */
#pragma once

namespace Avenor::MonetisationManager {

/// The names of the module's analytics events and of their parameters.
struct MonetisationTrackingEvents {
    static constexpr const char* MONETISATION_TRIGGER_EVENT = "MonetisationTrigger";
    static constexpr const char* AD_STARTED_EVENT = "AdStarted";
    // The double l in the string is part of the reported name.
    static constexpr const char* AD_FULLFILLED_AND_STARTED_EVENT = "AdFullfilledAndStarted";
    static constexpr const char* AD_COMPLETED_EVENT = "AdCompleted";
    static constexpr const char* AD_SKIPPED_EVENT = "AdSkipped";
    static constexpr const char* AD_CLICKED_EVENT = "AdClicked";
    static constexpr const char* AD_EMPTY = "AdEmpty";
    static constexpr const char* AD_FAILED_TO_SHOW = "AdFailedToShow";
    static constexpr const char* AD_FAILED_TO_LOAD = "AdFailedToLoad";
    static constexpr const char* TEST_GROUP_ASSIGNED_EVENT = "TestGroupAssigned";
    static constexpr const char* TEST_GROUP_REMOVED_EVENT = "TestGroupRemoved";
    static constexpr const char* SESSION_START_EVENT = "SessionStart";
    static constexpr const char* IAP_POPUP_SHOWN_EVENT = "IAPPopupShown";
    static constexpr const char* IAP_POPUP_CANCELLED_EVENT = "IAPPopupCancelled";
    // The strings of the level events begin with "TestGroup", which their constants leave out, so
    // search reports for "TestGroupLevelSelected".
    static constexpr const char* LEVEL_SELECTED_EVENT = "TestGroupLevelSelected";
    static constexpr const char* LEVEL_RESTARTED_EVENT = "TestGroupLevelRestarted";
    static constexpr const char* LEVEL_STARTED_EVENT = "TestGroupLevelStarted";
    static constexpr const char* LEVEL_CANCELLED_EVENT = "TestGroupLevelCancelled";
    static constexpr const char* LEVEL_COMPLETED_EVENT = "TestGroupLevelCompleted";

    // From here on the constants are keys within an event's parameters, not events.
    static constexpr const char* TEST_GROUP_PARAM = "TestGroup";
    static constexpr const char* ADS_REMOVED_PARAM = "AdsRemoved";
    static constexpr const char* TRIGGER_TYPE_PARAM = "TriggerType";
    static constexpr const char* TRIGGER_SUBTYPE_PARAM = "TriggerSubType";
    static constexpr const char* AD_TYPE_ID_PARAM = "AdTypeID";
    static constexpr const char* SKIPPABLE_AD_PARAM = "Skippable";
    static constexpr const char* IAP_ID_PARAM = "IAPID";
    static constexpr const char* LEVEL_NUMBER_PARAM = "LevelNumber";
};

}  // namespace Avenor::MonetisationManager
