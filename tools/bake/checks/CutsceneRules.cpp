// Nothing in a run times out, so a cut-scene that lacks a signal would hang it.

#include <fmt/format.h>

#include "bake/checks/Inspection.h"
#include "game/TransitionManager.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Sequence.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/cutscenes/VehicleTransitionAnimator.h"
#include "runner/effects/DisableFromAnimation.h"
#include "services/content/BossData.h"
#include "services/content/LocationData.h"
#include "services/content/VehicleData.h"

namespace bake {
namespace {

using Names = std::vector<std::string>;

/// Any later, and the runner may pass the boss section's exit before the engine listens for it.
constexpr float kLongestOutroTail = 2.5f;

/// The sequence must emit `required` once each and in that order, and besides those only `optional` ones.
bool RequireSignals(const Inspection& content, const std::string& owner, const AssetPtr<Sequence>& sequence,
                    const Names& required, const Names& optional = {}) {
    // A missing sequence counts as one without signals, so it fails whenever a name is required.
    Names emitted;
    for (const Cue& signal : sequence ? sequence->Signals.All : std::vector<Cue>()) {
        // Optional names are dropped before the comparison, so they may stand anywhere and any
        // number of times.
        if (std::ranges::count(optional, signal.Name) == 0) emitted.push_back(signal.Name);
    }
    // The lists are compared whole: with A and B required, "A, B" passes while "B, A", "A, A, B"
    // and "A" fail.
    if (emitted == required) return true;
    // The report goes to the sequence if there is one, otherwise to the owner that lacks it.
    content.Report(sequence ? sequence->AssetName() : owner, "Signals",
                   fmt::format("{} needs a sequence with the signals [{}], not [{}]", owner, fmt::join(required, ", "),
                               fmt::join(emitted, ", ")));
    return false;
}

void CheckBosses(const Inspection& content) {
    for (const AssetPtr<BossData>& boss : content.Records<BossData>()) {
        RequireSignals(content, boss->Key(), boss->IntroAnimation, {boss->IntroCompleteSignal});
        const Names outro{boss->OutroPowerupStartedSignal, boss->OutroPowerupCompletedSignal,
                          boss->OutroBossDimissedSignal, boss->OutroCompleteSignal};
        // What follows needs a sequence that exists and has its four signals, and only a pass here
        // ensures that.
        if (!RequireSignals(content, boss->Key(), boss->OutroAnimation, outro)) continue;
        const std::vector<Cue>& signals = boss->OutroAnimation->Signals.All;
        // No optional names were given, so these are the completion signal and the dismissal just
        // before it. With a dismissal at 10, completion at 12.5 passes and at 13 is reported.
        if (signals.back().Time - signals.end()[-2].Time <= kLongestOutroTail) continue;
        content.Report(boss->OutroAnimation->AssetName(), "Signals",
                       "the outro ends too long after the boss is dismissed");
    }
}

void CheckVehicles(const Inspection& content) {
    // The rig holds the signal names, so each vehicle's sequences are tested against each rig, and
    // content without a rig gets no test.
    content.ForEachComponent<VehicleTransitionAnimator>([&](const std::string&, const VehicleTransitionAnimator& rig) {
        for (const AssetPtr<VehicleData>& vehicle : content.Records<VehicleData>()) {
            RequireSignals(content, vehicle->Key(), vehicle->TransitionIntro, {rig.SignalIntroResumeCharacter},
                           {rig.SignalIntroStarted, rig.SignalIntroTrackHidden, rig.SignalIntroCompleted});
            RequireSignals(content, vehicle->Key(), vehicle->TransitionOutro,
                           {rig.SignalOutroTrackHidden, rig.SignalOutroResumeCharacter},
                           {rig.SignalOutroStarted, rig.SignalOutroCompleted});
        }
    });
}

void CheckTransitions(const Inspection& content) {
    content.ForEachComponent<TransitionManager>([&](const std::string& key, const TransitionManager& rig) {
        RequireSignals(content, key, rig.MissionCompleteTimeline,
                       {rig.SignalStarted, rig.SignalEnded, rig.SignalFinished});
        const Names optional{rig.GenericSignalPlaySFX, rig.GenericSignalFinished};
        for (const AssetPtr<LocationData>& location : content.Records<LocationData>()) {
            // A location must have a timeline, as a missing one fails for want of the two required
            // signals.
            RequireSignals(content, location->Key(), location->TransitionTimeline,
                           {rig.GenericSignalTrackHidden, rig.GenericSignalEnded}, optional);
        }
        for (const AssetPtr<SuperPower>& power : content.Records<SuperPower>()) {
            // A power may do without a timeline here; that a teleport needs one is checked with
            // the other rules on powers.
            if (!power->SuperPowerTransitionTimeline) continue;
            RequireSignals(content, power->AssetName(), power->SuperPowerTransitionTimeline, {rig.GenericSignalEnded},
                           optional);
        }
    });
}

void CheckEffectEndings(const Inspection& content) {
    content.ForEachComponent<DisableFromAnimation>([&](const std::string& key, const DisableFromAnimation& ending) {
        const Ref<Animator> animator = ending.Get<Animator>();
        // Without an animator on the same node, or a clip in it, there are no events to judge.
        if (!animator || !animator->Clip) return;
        // One event of that name is enough; its time and any repeats are not looked at.
        if (std::ranges::count(animator->Clip->Events.All, std::string("Disable"), &Cue::Name) > 0) return;
        content.Report(key, "DisableFromAnimation", "its clip never sends 'Disable'");
    });
}

const ContentRule kBosses(&CheckBosses);
// The unnamed namespace lets this name and CheckVehicles stand beside the same names in
// CastRules.cpp.
const ContentRule kVehicles(&CheckVehicles);
const ContentRule kTransitions(&CheckTransitions);
const ContentRule kEffectEndings(&CheckEffectEndings);

}  // namespace
}  // namespace bake
