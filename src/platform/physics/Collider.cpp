/*
 * Registers colliders with the collider world while they are enabled, and holds the geometry of
 * the box and sphere shapes. Both shapes recompute their world bounds on each call and derive
 * their other answers from them; a sphere reads its centre and radius back from its bounding cube.
 * Hits are returned without a target, which the caller has to fill in.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/ColliderWorld.h"
#include "platform/physics/Geometry.h"
#include "platform/physics/SphereCollider.h"

namespace platform {

void Collider::OnEnable() {
    ColliderWorld::Get().Add(*this);
}

void Collider::OnDisable() {
    ColliderWorld::Get().Remove(*this);
}

std::optional<CastHit> IntersectBounds(const Ray& ray, const Bounds& box) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    Vec3 normal(0);
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.Origin[axis];
        const float direction = ray.Direction[axis];
        // A ray parallel to these two faces never crosses them, so it misses if it starts outside
        // them. Dividing by zero could also give NaN.
        if (direction == 0) {
            if (origin < box.Min[axis] || origin > box.Max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.Min[axis] - origin) / direction;
        const float toMax = (box.Max[axis] - origin) / direction;
        leave = std::min(leave, std::max(toMin, toMax));
        // The ray is inside only once it has passed the entry face of each axis, so the latest
        // entry counts and gives the normal. From x = -5 towards +x, a box from -1 to 1 gives 4
        // and 6: it enters at 4 with normal -1.
        if (std::min(toMin, toMax) <= enter) continue;
        enter = std::min(toMin, toMax);
        normal = Vec3(0);
        normal[axis] = direction > 0 ? -1 : 1;
    }
    if (enter < -kSkin || enter > leave) return std::nullopt;
    enter = std::max(enter, 0.0f);
    return CastHit{nullptr, box.ClosestPoint(ray.At(enter)), normal, enter};
}

Bounds BoxCollider::WorldBounds() const {
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 scale = AxisLengths(world);
    return Bounds::Around(Vec3(world[3]) + Center * scale, glm::abs(Size) * scale);
}

std::optional<CastHit> BoxCollider::Intersect(const Ray& ray) const {
    return IntersectBounds(ray, WorldBounds());
}

bool BoxCollider::Touches(const Collider& other) const {
    // Two boxes meet whenever their bounds do, which the caller has checked. Any other shape must
    // do the test itself: handing it back to the box would recurse forever.
    return typeid(other) == typeid(BoxCollider) || other.Touches(*this);
}

Bounds SphereCollider::WorldBounds() const {
    const Mat4& world = GetNode().WorldMatrix();
    const Vec3 scale = AxisLengths(world);
    return Bounds::Around(Vec3(world[3]) + Center * scale, Vec3(2 * Radius * std::max({scale.x, scale.y, scale.z})));
}

Vec3 SphereCollider::ClosestPoint(Vec3 point) const {
    const Bounds box = WorldBounds();
    return MoveTowards(box.Center(), point, box.Extents().x);
}

std::optional<CastHit> SphereCollider::Intersect(const Ray& ray) const {
    const Bounds box = WorldBounds();
    const float radius = box.Extents().x;
    const Vec3 toCenter = box.Center() - ray.Origin;
    const float along = glm::dot(toCenter, ray.Direction);
    // Squared half length of the ray's path through the ball, negative on a miss. With the centre
    // 5 straight ahead and radius 1 it is 1 - 25 + 25 = 1, so the ray enters at 4.
    const float halfChordSquared = radius * radius - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared < 0) return std::nullopt;
    const float enter = along - std::sqrt(halfChordSquared);
    if (enter < -kSkin) return std::nullopt;
    return CastHit{nullptr, ray.At(enter), Normalized(ray.At(enter) - box.Center()), std::max(enter, 0.0f)};
}

bool SphereCollider::Touches(const Collider& other) const {
    const Bounds box = WorldBounds();
    return glm::distance(box.Center(), other.ClosestPoint(box.Center())) <= box.Extents().x;
}

bool BoxCollider2D::Contains(Vec2 worldPoint) const {
    const Vec2 center(GetNode().TransformPoint(Vec3(Offset, 0)));
    const Vec2 half = Size * Vec2(AxisLengths(GetNode().WorldMatrix())) / 2.0f;
    return glm::all(glm::lessThanEqual(glm::abs(worldPoint - center), half));
}

}  // namespace platform
