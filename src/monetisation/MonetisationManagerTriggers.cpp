/*
 * Turns a game event into a queue of matching rules and runs them one after another.
 * `EventTrigger` selects and sorts the rules, `RunTrigger` puts the front one through the
 * override, counter and time checks, and `TriggerCompleted` removes it and starts the next with
 * the result so far. When the queue is empty the state returns to `Ready` and the host hears the
 * last result. Counters and times are kept per rule in `_settings`, so both a config and settings
 * must be loaded before a run.
 */
#include <numeric>

#include "app/util/StringExtension.h"
#include "monetisation/MonetisationManager.h"
#include "monetisation/MonetisationTrackingEvents.h"

namespace Avenor::MonetisationManager {

namespace {

using Events = MonetisationTrackingEvents;

// The one event that is let through before the state is `Ready`.
constexpr const char* kAppStart = "AppStart";
constexpr std::string_view kRange = "Range=";

// A rule of an unknown kind becomes `None`, which `RunTrigger` completes without showing anything.
MonetisationType KindOf(const MonetisationTrigger& trigger) {
    return StringExtension::TryToEnum<MonetisationType>(trigger.EventID).value_or(MonetisationType::None);
}

double SecondsSince(const std::string& stored) {
    const std::optional<Date> then = ParseStoredTime(stored);
    // A time that does not read counts as this very moment, so no waiting time has passed since.
    return then ? std::chrono::duration<double>(Calendar::Now() - *then).count() : 0;
}

/// The override kept for that kind of trigger and sub-event, or the end.
auto FindOverride(std::vector<MonetisationOverride>& overrides, MonetisationType kind, const std::string& subEventID) {
    return std::ranges::find_if(overrides, [&](const MonetisationOverride& entry) {
        return entry.eventType == kind && entry.param == subEventID;
    });
}

std::string_view StateName(MonetisationManager::State state) {
    // The names follow the numeric order of `State`. A new state needs its name here, as `at`
    // throws for an index beyond the list.
    constexpr std::array kNames{"None", "DownloadingConfig", "Ready", "DisplayingItem"};
    return kNames.at(static_cast<size_t>(state));
}

}  // namespace

// Events that come at the wrong time or match no rule are answered with true at once. Otherwise
// the callback is kept until the last rule of the run has completed.
void MonetisationManager::EventTrigger(const std::string& triggerID, const std::string& subTriggerID,
                                       Callback<bool> callback) {
    if ((_currentState != State::Ready && triggerID != kAppStart) || !_config) {
        Log::Info("[MM] State not ready {} what is trigger {}", StateName(_currentState), triggerID);
        return callback(true);
    }
    std::vector<MonetisationTrigger> selected = SelectTriggers(triggerID, subTriggerID);
    // Kinds that were held back apply to a single run, so each new one starts with a clean list.
    _dontShowTriggerForType.clear();
    if (selected.empty()) return callback(true);
    // Highest priority first; equal priorities keep the order in which they were selected.
    std::vector<size_t> order(selected.size());
    std::iota(order.begin(), order.end(), 0);
    // The sort is not stable in itself, so the index decides between equals: priorities 1, 5, 5
    // give the order 1, 2, 0.
    std::ranges::sort(order, [&](size_t a, size_t b) {
        return selected[a].Priority != selected[b].Priority ? selected[a].Priority > selected[b].Priority : a < b;
    });
    _triggers.clear();
    for (const size_t each : order) _triggers.push_back(selected[each]);
    _completedTriggerDisplayCallback = std::move(callback);
    // The start of the app runs its rules immediately; other events first let the files be checked
    // for updates, and the run begins when that flow ends.
    if (triggerID == kAppStart) {
        RunTrigger(_triggers.front(), true);
    } else {
        CheckFilesForUpdate(Callback<>(this, &MonetisationManager::BeginRunningTriggersAfterCheckingForUpdates));
    }
}

// Selects in three passes: rules with exactly this sub-event, then number ranges if none was
// found, then rules without a sub-event, which apply in either case.
std::vector<MonetisationTrigger> MonetisationManager::SelectTriggers(const std::string& triggerID,
                                                                     const std::string& subTriggerID) {
    std::vector<MonetisationTrigger*> selected;
    const auto add = [&](MonetisationTrigger& trigger) {
        // An empty sub-event matches the rules for every sub-event twice over; each runs once.
        if (std::ranges::find(selected, &trigger) == selected.end()) selected.push_back(&trigger);
    };
    for (MonetisationTrigger& trigger : _config->Triggers) {
        if (trigger.TriggerID == triggerID && trigger.SubTriggerID == subTriggerID) add(trigger);
    }
    Log::Info("[MM] How many triggers: {} for trigger: {} subTriggerID: {}", selected.size(), triggerID, subTriggerID);
    // Ranges count only if there was no exact match and the sub-event is a number. With rules "5"
    // and "Range=3-8", event "5" selects the first and "4" the second.
    const std::optional<int> value = selected.empty() ? ParseInteger(subTriggerID) : std::nullopt;
    for (MonetisationTrigger& trigger : _config->Triggers) {
        if (!value || trigger.TriggerID != triggerID || trigger.SubTriggerID.find(kRange) == std::string::npos)
            continue;
        const std::vector<std::string> bounds =
            StringExtension::Split(StringExtension::Replace(trigger.SubTriggerID, kRange, ""), "-");
        if (bounds.size() != 2) continue;
        const std::optional<int> low = ParseInteger(bounds[0]), high = ParseInteger(bounds[1]);
        // Both bounds belong to the range: "Range=3-8" accepts 3 and 8 but not 9. A rule whose
        // bounds do not read is passed over.
        if (!low || !high || *value < *low || *value > *high) continue;
        add(trigger);
        Log::Info("[MM] Adding trigger with min max range {} {}", *low, *high);
    }
    for (MonetisationTrigger& trigger : _config->Triggers) {
        if (trigger.TriggerID == triggerID && trigger.SubTriggerID.empty()) add(trigger);
    }
    // Copies are returned because the update check may replace `_config` before the run begins,
    // which would leave pointers into the old rules dangling.
    std::vector<MonetisationTrigger> copies;
    for (MonetisationTrigger* trigger : selected) copies.push_back(*trigger);
    return copies;
}

void MonetisationManager::BeginRunningTriggersAfterCheckingForUpdates() {
    // Taking the front of an empty queue would be undefined behaviour.
    if (_triggers.empty()) return;
    RunTrigger(_triggers.front(), true);
}

// The rule is taken by value because `TriggerCompleted` removes the queue's front, possibly before
// the last line here reads the rule again.
void MonetisationManager::RunTrigger(MonetisationTrigger trigger, bool lastTriggerSuccessValue) {
    DebugLog("[MM] Running trigger {}", trigger.GUID());
    const MonetisationType kind = KindOf(trigger);
    // An overridden rule is passed over before any of its counters is touched.
    if (FindOverride(_settings->EventOverrides, kind, trigger.SubEventID) != _settings->EventOverrides.end())
        return TriggerCompleted(lastTriggerSuccessValue);
    DebugLog("[MM] IncrementFrequency");
    // The order of the checks matters because they change what is stored: a rule that the time
    // limit stops has already used its turn in the frequency count.
    if (!IncrementFrequency(trigger)) return TriggerCompleted(lastTriggerSuccessValue);
    DebugLog("[MM] CheckTimeLimitFrequency");
    if (!CheckTimeLimit(trigger)) return TriggerCompleted(lastTriggerSuccessValue);
    DebugLog("[MM] IncrementTimeFrequency");
    if (!IncrementTimeFrequency(trigger)) return TriggerCompleted(lastTriggerSuccessValue);
    DebugLog("[MM] Try and show trigger");
    // Comes after the counters, so a rule held back for its kind has still been counted.
    if (Suppressed(kind)) return TriggerCompleted(lastTriggerSuccessValue);

    TrackMonetisationEvent(Events::MONETISATION_TRIGGER_EVENT, {{Events::TRIGGER_TYPE_PARAM, trigger.TriggerID},
                                                                {Events::TRIGGER_SUBTYPE_PARAM, trigger.SubTriggerID}});
    if (kind == MonetisationType::IAP) {
        DisplayIAPPopup(trigger, lastTriggerSuccessValue);
    } else if (kind == MonetisationType::Advert) {
        DisplayAd(trigger, lastTriggerSuccessValue);
    } else {
        TriggerCompleted(lastTriggerSuccessValue);
    }
    // Rules of this kind that start after this point in the run are stopped by the `Suppressed`
    // check above.
    if (trigger.DontShowAnyTriggersAfterThis && !Suppressed(kind)) _dontShowTriggerForType.push_back(kind);
}

// Each rule has to end here exactly once, as every call removes the front of the queue. A call
// with an empty queue is ignored.
void MonetisationManager::TriggerCompleted(bool success) {
    if (_triggers.empty()) return;
    _triggers.pop_front();
    DebugLog("[MM] Trigger completed with {} left in the queue", _triggers.size());
    // The state is left alone between rules, so that `DisplayIAPPopup` can tell that something was
    // already displayed in this run.
    if (!_triggers.empty()) return RunTrigger(_triggers.front(), success);
    // Set before the callback, so that the host can report its next event from within it.
    _currentState = State::Ready;
    _completedTriggerDisplayCallback(success);
}

// Lets through every n-th attempt. With a frequency of 3 the count goes 1, 2, 3 and passes at 3,
// then starts again at 1; with 1 each attempt passes, with 0 none does.
bool MonetisationManager::IncrementFrequency(MonetisationTrigger& trigger) {
    auto entry = std::ranges::find(_settings->Frequencies, trigger.GUID(), &TriggerFrequency::TriggerGUID);
    if (entry == _settings->Frequencies.end()) {
        entry = _settings->Frequencies.insert(entry, {trigger.GUID(), 0});
        DebugLog("[MM] IncrementFrequency Created new frequency for trigger:{}", trigger.GUID());
    }
    entry->TimesViewed = entry->TimesViewed >= trigger.Frequency ? 1 : entry->TimesViewed + 1;
    const int times = entry->TimesViewed;
    SaveSettings();
    DebugLog("[MM] IncrementFrequency TimesViewed:{} frequency:{}", times, trigger.Frequency);
    return times == trigger.Frequency;
}

// A limit of -1 switches the check off. A rule met for the first time is stamped with the present,
// so with a limit of 60 it is held back until 60 seconds have gone by.
bool MonetisationManager::CheckTimeLimit(MonetisationTrigger& trigger) {
    if (trigger.MinSecondsSinceLastView == -1) return true;
    auto entry =
        std::ranges::find(_settings->TimeOutFrequencies, trigger.GUID(), &TriggerTimeOutFrequency::TriggerGUID);
    if (entry == _settings->TimeOutFrequencies.end())
        entry = _settings->TimeOutFrequencies.insert(entry, {trigger.GUID(), 0, FormatStoredTime(Calendar::Now())});
    const double seconds = SecondsSince(entry->DateTimeWhenLastViewed);
    DebugLog("[MM] CheckTimeLimit :{} {}", seconds, trigger.MinSecondsSinceLastView);
    if (seconds < trigger.MinSecondsSinceLastView) return false;
    // The time moves only when the rule passes, so refused attempts do not prolong the wait.
    entry->DateTimeWhenLastViewed = FormatStoredTime(Calendar::Now());
    SaveSettings();
    return true;
}

// Allows a number of attempts per stretch of time. With `TimeCap` 3600 and `TimeMaxFrequency` 2,
// two attempts pass and a third within the hour is refused. Refused attempts are counted too, but
// do not move the start of the stretch.
bool MonetisationManager::IncrementTimeFrequency(MonetisationTrigger& trigger) {
    auto entry = std::ranges::find(_settings->TimeFrequencies, trigger.GUID(), &TriggerTimeFrequency::TriggerGUID);
    if (entry == _settings->TimeFrequencies.end())
        entry = _settings->TimeFrequencies.insert(entry, {trigger.GUID(), FormatStoredTime(Calendar::Now()), 0});
    const bool unlimited = trigger.TimeCap == -1 && trigger.TimeMaxFrequency == -1;
    // The count may go one past what the saved one holds, which then stays at its largest rather than wrap round.
    int64_t times = entry->TimesViewed;
    if (trigger.TimeCap != -1 && trigger.TimeMaxFrequency != -1) {
        ++times;
        const double seconds = SecondsSince(entry->DateTimeSinceLastReset);
        DebugLog("[MM] IncrementTimeFrequency dateTimeSinceLastReset:: {}", entry->DateTimeSinceLastReset);
        DebugLog("[MM] IncrementTimeFrequency :{} {}", seconds, trigger.TimeCap);
        if (seconds >= trigger.TimeCap) {
            entry->DateTimeSinceLastReset = FormatStoredTime(Calendar::Now());
            // The present attempt is the first of the new stretch, hence 1 and not 0.
            times = 1;
        }
        entry->TimesViewed = static_cast<int>(std::min<int64_t>(times, std::numeric_limits<int>::max()));
    }
    // If only one of the two limits is -1, the count is not raised, but the stored one is still
    // compared.
    const bool passes = unlimited || times <= trigger.TimeMaxFrequency;
    SaveSettings();
    return passes;
}

// Makes `RunTrigger` pass over every rule with this kind and sub-event, not just the one given. A
// pair is entered once.
void MonetisationManager::SetEventOverride(MonetisationTrigger& trigger) {
    const MonetisationType kind = KindOf(trigger);
    if (FindOverride(_settings->EventOverrides, kind, trigger.SubEventID) == _settings->EventOverrides.end())
        _settings->EventOverrides.push_back({kind, trigger.SubEventID});
}

void MonetisationManager::SetEventOverride(MonetisationType type, const std::string& subEventID) {
    if (!_config) return;
    const std::string name(EnumName(type));
    for (MonetisationTrigger& trigger : _config->Triggers) {
        // The first match is enough, since the override is kept by kind and sub-event and so
        // covers the other matches as well.
        if (trigger.EventID == name && trigger.SubEventID == subEventID) return SetEventOverride(trigger);
    }
}

// `SetEventOverride` adds no pair twice, so removing the one entry found lifts the override;
// without an entry nothing happens.
void MonetisationManager::ClearEventOverride(MonetisationTrigger& trigger) {
    const MonetisationType kind = KindOf(trigger);
    const auto entry = FindOverride(_settings->EventOverrides, kind, trigger.SubEventID);
    if (entry != _settings->EventOverrides.end()) _settings->EventOverrides.erase(entry);
}

}  // namespace Avenor::MonetisationManager
