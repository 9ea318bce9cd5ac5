#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A ball, which grows with its node's largest scale.
class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;

    Bounds WorldBounds() const override;
    Vec3 ClosestPoint(Vec3 point) const override;
    std::optional<CastHit> Intersect(const Ray& ray) const override;
    bool Touches(const Collider& other) const override;

    PLATFORM_COMPONENT(SphereCollider, Collider, (Radius))
};

}  // namespace platform
