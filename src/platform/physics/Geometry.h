#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// How far below a surface a cast may start and still count as being on it.
inline constexpr float kSkin = 1e-4f;

/// The size of a node's axes in the world.
inline Vec3 AxisLengths(const Mat4& world) {
    return {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))};
}

/// Where a ray enters a box, without a target; nothing for one that starts inside.
std::optional<CastHit> IntersectBounds(const Ray& ray, const Bounds& box);

}  // namespace platform
