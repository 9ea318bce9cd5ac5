#pragma once

#include "platform/core/ValueType.h"

namespace platform {

/// Where something sits in a rectangle that is larger than itself.
enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
BOOST_DESCRIBE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

/// The share of the spare room that lies to its left, and above it.
inline Vec2 SpareRoomBefore(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.0f;
}

}  // namespace platform
