#pragma once

#include "app/Game.h"
#include "platform/tween/Tween.h"

/// The ease that the run's interface moves by.
inline Tween Smooth(const Tween& tween) {
    return tween.Eased(Ease::InOutQuad);
}

/// Eases the time scale, in real time, until the ease ends or someone else sets the scale.
void SmoothTimeScale(float to, float seconds);

/// Fades a group, text or image out, then deactivates its node.
Tween FadeAway(Ref<Component> target, float seconds);
