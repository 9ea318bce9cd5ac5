#pragma once

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// Space is left-handed: +x right, +y up, +z ahead. Vectors start at zero, rotations and matrices at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Blends two values, with `t` held to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, held to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
/// `value` wrapped into [0, length).
float Wrap(float value, float length);

/// The nearest whole number, halves to even. These two saturate, and give 0 for NaN.
int RoundToInt(float value);
int FloorToInt(float value);

/// The unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);

/// Euler degrees are applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

/// A rectangle by its lower left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    /// The part that lies in both; empty if they do not meet.
    Rect Overlap(const Rect& other) const {
        const Vec2 min = glm::max(Min(), other.Min()), max = glm::max(glm::min(Max(), other.Max()), min);
        return FromCorners(min, max);
    }
    bool operator==(const Rect&) const = default;
};

/// All of the screen, or of a target or viewport, in a viewport's units.
inline constexpr Rect kWholeScreen{0, 0, 1, 1};

/// A box along the axes.
struct Bounds {
    Vec3 Min, Max;

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    Vec3 Center() const { return (Min + Max) / 2.0f; }
    Vec3 Size() const { return Max - Min; }
    Vec3 Extents() const { return Size() / 2.0f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    bool Intersects(const Bounds& other) const;
    void Include(Vec3 point);
    /// The box around this one once it is transformed.
    Bounds Transformed(const Mat4& matrix) const;
};

/// A half line.
struct Ray {
    Vec3 Origin, Direction;

    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace platform
