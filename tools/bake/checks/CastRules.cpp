/*
 * Checks powers, heroes and vehicles in the baked records before a run can trip over them. Powers
 * are judged level by level, by the name of the actor that a level attaches. Heroes and vehicles
 * share one test of the template that they run as, and then add their own rules on top. Each
 * finding is reported under the record that it belongs to.
 */
#include "bake/checks/Inspection.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/actors/FlyingVehicleActor.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/actors/RunningCharacterInput.h"
#include "runner/actors/powers/GenericFlyingActor.h"
#include "runner/actors/powers/GenericTeleportActor.h"
#include "runner/actors/powers/MaterialSwitchActor.h"
#include "runner/actors/powers/MaterialSwitchCharacterSettings.h"
#include "runner/actors/powers/ShootingSuperPowerActor.h"
#include "runner/actors/powers/ShootingSuperPowerCharacterSettings.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/actors/powers/ZephyrinSuperSpeedActor.h"
#include "runner/effects/RunningCharacterVFX.h"
#include "services/content/CharacterData.h"
#include "services/content/VehicleData.h"

namespace bake {
namespace {

// A teleport's value is also its time in seconds, which must outlast its cut-scene.
constexpr float kLeastTeleportValue = 100;

// Compares the whole type name as text, so a renamed actor class no longer matches content that
// still has the old name.
template <class Actor>
bool Attaches(const SuperPowerSettings& level) {
    return level.ComponentToAttachToActor == TypeName<Actor>();
}

/// Why that level of a power would not work; empty if it would.
std::string FaultOf(const SuperPower& power, const SuperPowerSettings& level) {
    // A teleport that passes here goes on to the next test as well, which it shares with flying. A
    // value of 99 is refused and 100 is accepted.
    if (Attaches<GenericTeleportActor>(level)) {
        if (!power.SuperPowerTransitionTimeline) return "a teleport needs a SuperPowerTransitionTimeline";
        if (level.SuperPowerValue < kLeastTeleportValue) return "a teleport's value is too short for its cut-scene";
    }
    if (Attaches<GenericTeleportActor>(level) || Attaches<GenericFlyingActor>(level)) {
        return power.BlockMissionComplete ? "" : "a flight or a teleport must set BlockMissionComplete";
    }
    if (Attaches<ShootingSuperPowerActor>(level)) {
        return level.CharacterSettings.As<ShootingSuperPowerCharacterSettings>() ? "" : "it needs shooting settings";
    }
    if (Attaches<MaterialSwitchActor>(level)) {
        return level.CharacterSettings.As<MaterialSwitchCharacterSettings>() ? "" : "it needs material settings";
    }
    // A level may attach nothing at all. A new kind of actor needs a branch in this function, or
    // the next line reports it as unknown.
    if (level.ComponentToAttachToActor.empty() || Attaches<ZephyrinSuperSpeedActor>(level)) return "";
    return "unknown kind of actor '" + level.ComponentToAttachToActor + "'";
}

void CheckPowers(const Inspection& content) {
    for (const AssetPtr<SuperPower>& power : content.Records<SuperPower>()) {
        // The loop below has nothing to judge when there are no levels, so that case gets a report
        // of its own.
        if (power->SettingsPerLevel.empty()) content.Report(power->AssetName(), "", "a superpower needs a level");
        for (const SuperPowerSettings& level : power->SettingsPerLevel) {
            const std::string fault = FaultOf(*power, level);
            if (!fault.empty()) content.Report(power->AssetName(), level.ComponentToAttachToActor, fault);
        }
    }
}

/// The template's actor, if it has all that a run needs of it.
Ref<BaseActor> RequireRunner(const Inspection& content, const std::string& owner, const AssetReference& runner) {
    const Ref<Node> root = content.TemplateRoot(runner.Key);
    // The animator may sit below the root, even on an inactive node, while the other parts must be
    // on the root itself.
    if (root && root->Get<BaseActor>() && root->Get<RunningCharacterInput>() && root->Get<RunningCharacterVFX>() &&
        root->GetInChildren<RunningCharacterAnimator>(Inactive::Include)) {
        return root->Get<BaseActor>();
    }
    content.Report(owner, runner.Key, "a runner needs an actor, input, effects and a RunningCharacterAnimator");
    return nullptr;
}

void CheckHeroes(const Inspection& content) {
    for (const AssetPtr<CharacterData>& hero : content.Records<CharacterData>()) {
        // The others only stand for a missing pack in the hub.
        if (!hero->UnlockedByDefault) continue;
        RequireRunner(content, hero->Key(), hero->Character);
        // The first slot must exist and be filled before the next branch may look into it. Later
        // powers are not looked at here.
        if (hero->Powerups.empty() || !hero->Powerups[0]) {
            content.Report(hero->Key(), "Powerups", "a hero needs a superpower");
        } else if (std::ranges::any_of(hero->Powerups[0]->SettingsPerLevel, Attaches<GenericTeleportActor>)) {
            content.Report(hero->Key(), "Powerups", "the tutorial fires the first superpower: it cannot be a teleport");
        }
    }
}

void CheckVehicles(const Inspection& content) {
    for (const AssetPtr<VehicleData>& vehicle : content.Records<VehicleData>()) {
        const Ref<BaseActor> actor = RequireRunner(content, vehicle->Key(), vehicle->Vehicle);
        // RequireRunner has already reported what is missing, and without an actor the right layer
        // is unknown.
        if (!actor) continue;
        const TrackLayers layer = actor.As<FlyingVehicleActor>() ? TrackLayers::Air : TrackLayers::Ground;
        if (vehicle->TrackLayer == layer) continue;
        content.Report(vehicle->Key(), "TrackLayer", "a FlyingVehicleActor rides on Air and any other on Ground");
    }
}

// Nothing calls the checks by name: these objects hand them to ContentRule, whose list
// CheckContent goes through.
const ContentRule kPowers(&CheckPowers);
const ContentRule kHeroes(&CheckHeroes);
const ContentRule kVehicles(&CheckVehicles);

}  // namespace
}  // namespace bake
