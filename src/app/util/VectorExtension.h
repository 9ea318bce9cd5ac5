#pragma once

#include "app/Game.h"

/// Copies of a vector with one coordinate replaced.
namespace VectorExtension {

inline Vec3 SetX(Vec3 target, float setTo) {
    return {setTo, target.y, target.z};
}
inline Vec3 SetY(Vec3 target, float setTo) {
    return {target.x, setTo, target.z};
}
inline Vec3 SetZ(Vec3 target, float setTo) {
    return {target.x, target.y, setTo};
}
inline Vec2 SetX(Vec2 target, float setTo) {
    return {setTo, target.y};
}
inline Vec2 SetY(Vec2 target, float setTo) {
    return {target.x, setTo};
}

}  // namespace VectorExtension
