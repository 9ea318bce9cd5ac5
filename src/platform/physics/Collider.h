#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Where a cast met a collider.
struct CastHit {
    Ref<Collider> Target;
    Vec3 Point;
    Vec3 Normal;
    float Distance = 0;

    Node& GetNode() const;
};

/// A shape that queries can find, on its node's layer. It follows the node's position and scale, but never turns with
/// it. When two colliders begin to overlap and either is a trigger, the components of both nodes get `OnTriggerEnter`.
class Collider : public Component {
public:
    Vec3 Center;
    bool IsTrigger = false;

    virtual Bounds WorldBounds() const = 0;
    /// `point` itself if it is inside.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;
    /// Where a ray with a unit direction enters it; nothing for one that starts inside.
    virtual std::optional<CastHit> Intersect(const Ray& ray) const = 0;
    /// Whether the shapes meet, given that the bounds of the two do.
    virtual bool Touches(const Collider& other) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    PLATFORM_COMPONENT(Collider, Component, (Center, IsTrigger))
};

inline Node& CastHit::GetNode() const {
    return Target->GetNode();
}

}  // namespace platform
