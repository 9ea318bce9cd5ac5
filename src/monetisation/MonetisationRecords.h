#pragma once

#include "app/Game.h"

namespace Avenor::MonetisationManager {

/// What a trigger rule shows.
enum class MonetisationType { None = 0, IAP = 1, Advert = 2 };
BOOST_DESCRIBE_ENUM(MonetisationType, None, IAP, Advert)

enum class AdvertType { Reward = 0, Interstitial = 1 };
BOOST_DESCRIBE_ENUM(AdvertType, Reward, Interstitial)

/// One rule: which game event it answers, what it shows, and how often.
struct MonetisationTrigger {
    std::string TriggerID;
    /// Empty for every sub-event, "Range=A-B" for numbers from A to B, else the sub-event itself.
    std::string SubTriggerID;
    std::string EventID;
    std::string SubEventID;
    std::string IAPBundleID;
    int AdPlacementID = 0;
    int FallbackAdPlacementID = 0;
    int AdPlacementMobileID = 0;
    int AdPlacementTabletID = 0;
    bool ShowAdCloseButton = false;
    bool ShowWarningOnClose = false;
    std::string PopupImageUrl;
    std::string PopupDescriptionKey;
    /// The rule's identity in the counters; made when it is first needed.
    std::string TriggerGuid;
    bool IsRewardedAdSkippable = false;
    bool RequireParentsGate = false;
    bool FallbackIDRequiresParentsGate = false;
    int Priority = 0;
    bool DontShowAnyTriggersAfterThis = false;
    int Frequency = 0;
    int TimeCap = -1;
    int TimeMaxFrequency = -1;
    int MinSecondsSinceLastView = -1;

    /// `TriggerGuid`, made first if it is empty.
    const std::string& GUID();
    void AssignGUID();

    PLATFORM_RECORD(MonetisationTrigger,
                    (TriggerID, SubTriggerID, EventID, SubEventID, IAPBundleID, AdPlacementID, FallbackAdPlacementID,
                     AdPlacementMobileID, AdPlacementTabletID, ShowAdCloseButton, ShowWarningOnClose, PopupImageUrl,
                     PopupDescriptionKey, TriggerGuid, IsRewardedAdSkippable, RequireParentsGate,
                     FallbackIDRequiresParentsGate, Priority, DontShowAnyTriggersAfterThis, Frequency, TimeCap,
                     TimeMaxFrequency, MinSecondsSinceLastView))
};

struct MM_LocalisedTextObject {
    std::string Key;
    std::string Value;

    PLATFORM_RECORD(MM_LocalisedTextObject, (Key, Value))
};

/// The module's texts in one language.
struct MM_LocalisedText {
    std::string Language;
    std::vector<MM_LocalisedTextObject> Text;

    PLATFORM_RECORD(MM_LocalisedText, (Language, Text))
};

/// The shape of a file of texts on its own.
struct MM_LocalisedTextFile {
    std::vector<MM_LocalisedText> Texts;

    PLATFORM_RECORD(MM_LocalisedTextFile, (Texts))
};

/// The whole of "config.json": a campaign's rules and texts.
struct MonetisationConfig {
    int CampaignID = 0;
    bool TestGroupActive = false;
    int SecondsBeforeCheckingForUpdate = 0;
    bool BlockRewardsIfOffline = false;
    bool BlockInterstitialIfOffline = false;
    std::vector<MonetisationTrigger> Triggers;
    /// The first is the language of last resort.
    std::vector<MM_LocalisedText> Texts;

    PLATFORM_RECORD(MonetisationConfig, (CampaignID, TestGroupActive, SecondsBeforeCheckingForUpdate,
                                         BlockRewardsIfOffline, BlockInterstitialIfOffline, Triggers, Texts))
};

/// While one exists, rules of that kind with that `SubEventID` are passed over.
struct MonetisationOverride {
    MonetisationType eventType = MonetisationType::None;
    std::string param;

    PLATFORM_RECORD(MonetisationOverride, (eventType, param))
};

/// Counts towards "every N-th time".
struct TriggerFrequency {
    std::string TriggerGUID;
    int TimesViewed = 0;

    PLATFORM_RECORD(TriggerFrequency, (TriggerGUID, TimesViewed))
};

/// Passes within the current window.
struct TriggerTimeFrequency {
    std::string TriggerGUID;
    std::string DateTimeSinceLastReset;
    int TimesViewed = 0;

    PLATFORM_RECORD(TriggerTimeFrequency, (TriggerGUID, DateTimeSinceLastReset, TimesViewed))
};

/// When a rule last passed its least interval.
struct TriggerTimeOutFrequency {
    std::string TriggerGUID;
    /// Written, never counted.
    int TimesViewed = 0;
    std::string DateTimeWhenLastViewed;

    PLATFORM_RECORD(TriggerTimeOutFrequency, (TriggerGUID, TimesViewed, DateTimeWhenLastViewed))
};

/// The whole of "settings.json": what the module has learnt on this device.
struct MonetisationSettings {
    std::string DateTimeOfLastChecked;
    std::string DateTimeOfLastGroupAssignment;
    int VersionOfLastChecked = -1;
    int TestGroup = -1;
    std::vector<MonetisationOverride> EventOverrides;
    std::vector<TriggerFrequency> Frequencies;
    std::vector<TriggerTimeFrequency> TimeFrequencies;
    std::vector<TriggerTimeOutFrequency> TimeOutFrequencies;

    PLATFORM_RECORD(MonetisationSettings, (DateTimeOfLastChecked, DateTimeOfLastGroupAssignment, VersionOfLastChecked,
                                           TestGroup, EventOverrides, Frequencies, TimeFrequencies, TimeOutFrequencies))
};

/// Stored times: UTC, day/month/year and 24-hour time with seconds, as "20/12/2026 07:06:26".
std::string FormatStoredTime(Date time);
/// Nothing if the text is empty or of another form.
std::optional<Date> ParseStoredTime(const std::string& text);
/// A decimal integer with blanks around it and an optional sign.
std::optional<int> ParseInteger(std::string_view text);
/// The last path segment of an http(s) address, if it is a plain file name.
std::optional<std::string> ImageFileName(std::string_view address);

}  // namespace Avenor::MonetisationManager
