#pragma once

#include "app/Game.h"

/// A growing pool of one-shot effects, each of which is free again once it has switched itself off.
class VFXSpawner final : public Component {
public:
    AssetPtr<Template> VFX;

    /// At a position in the world.
    void SpawnVFX(Vec3 position, NodeRef parent);

private:
    void OnCreate() override;
    Ref<Node> CreateItem();

    std::vector<Ref<Node>> _vfxPool;

    PLATFORM_COMPONENT(VFXSpawner, Component, (VFX))
};
