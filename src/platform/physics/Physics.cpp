/*
 * Answers overlap and cast queries by testing the collider world's entries one after another.
 * Collect and Nearest do the filtering, the limit on results and the choice of the closest hit,
 * while each query supplies only its shape test. The flat point query searches the scenes instead
 * and takes no layers.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

bool Findable(const Collider& collider, LayerMask layers) {
    return layers.Has(collider.GetNode().Layer()) && !IsDoomed(collider);
}

template <class Test>
Overlaps Collect(LayerMask layers, Test overlaps) {
    Overlaps found;
    for (const ColliderWorld::Entry& entry : ColliderWorld::Get().Entries()) {
        // Add stores before it reports that the list is full, so the loop must stop at the first
        // false; one more call would write past the array.
        if (Findable(*entry.Shape, layers) && overlaps(*entry.Shape) && !found.Add(entry.Shape)) break;
    }
    return found;
}

template <class Cast>
std::optional<CastHit> Nearest(float maxDistance, LayerMask layers, Cast cast) {
    std::optional<CastHit> nearest;
    for (const ColliderWorld::Entry& entry : ColliderWorld::Get().Entries()) {
        if (!Findable(*entry.Shape, layers)) continue;
        const std::optional<CastHit> hit = cast(*entry.Shape);
        // At equal distances the older collider wins, and a hit exactly at the maximum distance
        // still counts.
        if (!hit || hit->Distance > maxDistance || (nearest && hit->Distance >= nearest->Distance)) continue;
        nearest = hit;
        nearest->Target = entry.Shape;
    }
    return nearest;
}

}  // namespace

Overlaps Physics::OverlapBox(Vec3 center, Vec3 halfExtents, LayerMask layers) {
    const Bounds box = Bounds::Around(center, 2.0f * glm::abs(halfExtents));
    return Collect(layers, [&](const Collider& collider) {
        const Bounds other = collider.WorldBounds();
        if (!box.Intersects(other)) return false;
        if (typeid(collider) != typeid(SphereCollider)) return true;
        // Bounds alone would overlap near a corner. For a ball of radius 1 at the origin and a box
        // whose nearest corner is (0.8, 0.8, 0), the distance is about 1.13, so they don't meet.
        return glm::distance(other.Center(), box.ClosestPoint(other.Center())) <= other.Extents().x;
    });
}

Overlaps Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    return Collect(layers, [&](const Collider& collider) {
        return glm::distance(center, collider.ClosestPoint(center)) <= radius;
    });
}

std::optional<CastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // The intersection tests return a distance only for a unit direction.
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    return Nearest(maxDistance, layers, [&](const Collider& collider) { return collider.Intersect(unit); });
}

std::optional<CastHit> Physics::BoxCast(const Ray& ray, Vec3 halfExtents, float maxDistance, LayerMask layers) {
    const Ray unit{ray.Origin, Normalized(ray.Direction)};
    return Nearest(maxDistance, layers, [&](const Collider& collider) {
        const Bounds box = collider.WorldBounds();
        // Sweeping a box is the same as casting its centre against a target grown by its half
        // extents. With a face at z = 10 and a half extent of 1, the centre stops at 9, and the
        // next line moves the point back to 10.
        std::optional<CastHit> hit = IntersectBounds(unit, {box.Min - halfExtents, box.Max + halfExtents});
        if (hit) hit->Point = box.ClosestPoint(hit->Point);
        return hit;
    });
}

Ref<BoxCollider2D> Physics::OverlapPoint2D(Vec2 worldPoint) {
    for (const Ref<BoxCollider2D>& collider : Scenes::FindAll<BoxCollider2D>()) {
        if (collider->Enabled() && collider->Contains(worldPoint)) return collider;
    }
    return nullptr;
}

}  // namespace platform
