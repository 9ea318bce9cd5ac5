#pragma once

#include "platform/core/ValueType.h"

namespace platform {

/// The shapes that a change may take over its time.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, OutElastic };
BOOST_DESCRIBE_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InOutSine, InBack, OutBack, OutBounce, OutElastic)

/// How far the change has come when `t` (0..1) of its time has passed; some eases overshoot.
float Evaluate(Ease ease, float t);

}  // namespace platform
