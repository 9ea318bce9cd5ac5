/*
 * Implements the scalar, vector, rotation and box helpers that `Math.h` declares. `Normalized`
 * gives zero for a tiny vector, and `LookRotation` tests for that zero to detect a missing
 * direction or an `up` parallel to it. Matrices are indexed by column first, so `m[2][1]` is the y
 * part of the turned z axis.
 */
#include "platform/core/Math.h"

#include <limits>

namespace platform {
namespace {

constexpr float kShortestDirection = 1e-5f;

int Saturate(float whole) {
    if (std::isnan(whole)) return 0;
    using Limits = std::numeric_limits<int>;
    // A cast from outside the range of int is undefined, and float cannot hold 2147483647 exactly,
    // so the clamp is done in double.
    return static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

template <class V>
V UnitOrZero(V vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : V(0);
}

// Rounding noise just under zero would otherwise read back as nearly a full turn.
float ReadableDegrees(float radians) {
    constexpr float kNoise = 1e-4f;
    const float degrees = glm::degrees(radians);
    return std::abs(degrees) < kNoise ? 0 : Wrap(degrees, 360);
}

}  // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

float Wrap(float value, float length) {
    // -30 with length 360 gives -30 + 360 = 330. A tiny negative value can round up to `length`
    // itself, which the next line turns into 0.
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

int RoundToInt(float value) {
    return Saturate(std::nearbyint(value));
}
int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

Vec2 Normalized(Vec2 vector) {
    return UnitOrZero(vector);
}
Vec3 Normalized(Vec3 vector) {
    return UnitOrZero(vector);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // The horizontal length of the turned z axis is never negative, so pitch stays within a
    // quarter turn of level: Euler (100, 0, 0) reads back as (80, 180, 180).
    const float level = std::hypot(m[2][0], m[2][2]);
    const float pitch = ReadableDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, y and z turn about the same axis: all of it is given to y.
    if (level < 1e-4f) return {pitch, ReadableDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, ReadableDegrees(std::atan2(m[2][0], m[2][2])), ReadableDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Here `up` was parallel to `forward`. Straight up borrows -z and straight down +z, so that x
    // comes out as +x both times.
    if (x == Vec3(0)) x = Normalized(glm::cross(std::abs(z.y) < 0.9f ? kUp : -z.y * kForward, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(Min, other.Max)) && glm::all(glm::lessThanEqual(other.Min, Max));
}

void Bounds::Include(Vec3 point) {
    Min = glm::min(Min, point);
    Max = glm::max(Max, point);
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    const Vec3 size = Size();
    // Absolute values add up each axis's reach whichever way it points: a 2 by 4 by 6 box turned
    // 90 degrees about z becomes 4 by 2 by 6.
    return Around(
        Vec3(matrix * Vec4(Center(), 1)),
        glm::abs(Vec3(matrix[0])) * size.x + glm::abs(Vec3(matrix[1])) * size.y + glm::abs(Vec3(matrix[2])) * size.z);
}

}  // namespace platform
