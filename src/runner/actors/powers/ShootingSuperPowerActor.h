/*
 * Declares the firing actor, whose steps pass a pooled item along from the shot to the hit check
 * and the return flight.
 */
#pragma once

#include "runner/actors/BaseActor.h"

class ShootingSuperPowerCharacterSettings;

/// The hero while a superpower fires things ahead that smash obstacles and ramps.
class ShootingSuperPowerActor final : public BaseActor {
public:
    void BeginOverride() override;
    void EndOverride() override;
    void UpdateLoop() override;

private:
    Routine CreatePoolOfFireables();
    void FireItem();
    Ref<Node> GetFirableItem() const;
    void CheckIfFurballCollided(Ref<Node> firableItem);
    void ReturnFirableItem(Ref<Node> firableItem, Vec3 start);
    void LerpFirableItemBackToStart(Node& firableItem, Vec3 start);

    AssetPtr<ShootingSuperPowerCharacterSettings> _settings;
    RoutineHandle _load;
    // An inactive node here is free to fire.
    std::vector<Ref<Node>> _createdFirableItems;
    // Seconds until the next attempt to fire; zero or less means due.
    float _timeBetweenFiringItems = 0;
    // Progress of the flight back, from 0 to 1.
    float firableLerpTime = 0;

    PLATFORM_COMPONENT(ShootingSuperPowerActor, BaseActor, ())
};
