/*
 * Its point and ray queries both work on the world bounds, computed afresh from the node's matrix,
 * so nothing needs updating when the node moves.
 */
#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A box along the world's axes.
class BoxCollider final : public Collider {
public:
    Vec3 Size{1, 1, 1};

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override { return WorldBounds().ClosestPoint(point); }
    std::optional<CastHit> Intersect(const Ray& ray) const override;
    bool Touches(const Collider& other) const override;

    PLATFORM_COMPONENT(BoxCollider, Collider, (Size))
};

}  // namespace platform
