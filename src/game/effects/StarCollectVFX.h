#pragma once

#include "app/Game.h"

/// Flies a burst of stars from its own place to a target.
class StarCollectVFX : public Component {
public:
    /// The star that is copied.
    Ref<Node> Item;
    /// How far a star's path may bend, in world units.
    float SidewaysOffset = 1;

    void Show(int amount, Vec3 target);

private:
    void OnCreate() override;
    Routine Burst(int count, Vec3 target);
    void Fly(Ref<Node> star, Vec3 target);
    Ref<Node> TakeStar();
    Ref<Node> AddStar();

    /// A hidden star is free.
    std::vector<Ref<Node>> _pool;

    PLATFORM_COMPONENT(StarCollectVFX, Component, (Item, SidewaysOffset))
};
