#pragma once

#include <array>
#include <limits>

#include "platform/physics/Collider.h"

namespace platform {

class BoxCollider2D;

/// The colliders that an overlap query found, oldest first.
class Overlaps {
public:
    static constexpr int kMax = 10;

    int size() const { return _count; }
    bool empty() const { return _count == 0; }
    const Ref<Collider>& operator[](int index) const { return _found[index]; }
    const Ref<Collider>* begin() const { return _found.data(); }
    const Ref<Collider>* end() const { return _found.data() + _count; }

    /// False once it is full.
    bool Add(Ref<Collider> collider) {
        _found[_count++] = collider;
        return _count < kMax;
    }

private:
    std::array<Ref<Collider>, kMax> _found;
    int _count = 0;
};

/// Queries against the enabled colliders, triggers included, as they stand now. Touching counts as overlapping. A cast
/// gives its nearest hit, and ignores a collider that it starts inside.
class Physics {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
    static constexpr LayerMask kDefaultLayers{~(1u << Layers::kIgnoreRaycast)};

    static Overlaps OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers = kDefaultLayers);
    static Overlaps OverlapSphere(Vec3 center, float radius, LayerMask layers = kDefaultLayers);
    static std::optional<CastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance,
                                          LayerMask layers = kDefaultLayers);
    /// Sweeps a box from the ray's origin. It meets a sphere at the box around it.
    static std::optional<CastHit> BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance = kAnyDistance,
                                          LayerMask layers = kDefaultLayers);
    /// The first flat collider that contains the point.
    static Ref<BoxCollider2D> OverlapPoint2D(Vec2 worldPoint);
};

}  // namespace platform
