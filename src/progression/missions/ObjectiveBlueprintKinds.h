/*
 * Defines the concrete kinds of blueprint, each naming its archetype and overriding just the
 * scoring or target rule in which it differs from the base. An objective calls back into its
 * blueprint through the virtual methods, so a kind that overrides nothing else still counts
 * interactions by `AllowedTypes` and takes its target from the mission level. The archetype also
 * matters to the base class, whose AddToScore tests it.
 */
#pragma once

#include "progression/missions/ObjectiveBlueprint.h"

namespace Lumo::Game::Missions {

/// Run a distance.
class DistanceObjectiveBlueprint : public ObjectiveBlueprint {
public:
    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::Distance; }
    // Left empty on purpose: the inherited version would add touched objects to a score that is
    // measured in distance.
    void CheckInteraction(Objective&, NodeRef, ObjectiveInteraction, float) override {}
    void UpdateDistance(Objective& objective, int runDistance, int deltaDistance, float runTime) override;

    PLATFORM_ASSET(DistanceObjectiveBlueprint, ObjectiveBlueprint, ())
};

/// Beat a villain; any of them counts.
class BossObjectiveBlueprint : public ObjectiveBlueprint {
public:
    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::Boss; }
    void CheckInteraction(Objective& objective, NodeRef interactedObject, ObjectiveInteraction interaction,
                          float runTime) override;
    int GetNextTargetScore(float difficulty, int completeCount, int missionLevel) const override;

    PLATFORM_ASSET(BossObjectiveBlueprint, ObjectiveBlueprint, ())
};

/// Pick up power-ups: one more each time.
class PowerupCollectionObjectiveBlueprint : public ObjectiveBlueprint {
public:
    // Differs from `Collection`, so the inherited AddToScore does nothing here; the score comes
    // from CheckInteraction.
    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::PowerupCollection; }
    int GetNextTargetScore(float difficulty, int completeCount, int missionLevel) const override;

    PLATFORM_ASSET(PowerupCollectionObjectiveBlueprint, ObjectiveBlueprint, ())
};

/// Collect things of the allowed types.
class CollectionObjectiveBlueprint : public ObjectiveBlueprint {
public:
    // The archetype that the base AddToScore accepts, so this kind can gain score both by
    // interaction and by added amounts.
    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::Collection; }

    PLATFORM_ASSET(CollectionObjectiveBlueprint, ObjectiveBlueprint, ())
};

/// Get past things of the allowed types.
class DodgeObjectiveBlueprint : public ObjectiveBlueprint {
public:
    // Scoring is inherited: `TargetInteraction` decides which event counts as getting past.
    ObjectiveArchetype Archetype() const override { return ObjectiveArchetype::Dodge; }

    PLATFORM_ASSET(DodgeObjectiveBlueprint, ObjectiveBlueprint, ())
};

}  // namespace Lumo::Game::Missions
