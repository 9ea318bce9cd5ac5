#pragma once

#include "app/Game.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"

/// The shop's one kind of fade: eased in and out, and replacing any that still runs on its target.
inline Tween ShopFade(const AnyRef& target, float alpha, float seconds) {
    Tween::KillAll(target);
    return Tween::Fade(target, alpha, seconds).Eased(Ease::InOutQuad);
}

/// Sets a group's alpha at once, ending its fade.
inline void ShopSetAlpha(Ref<CanvasGroup> group, float alpha) {
    Tween::KillAll(group);
    group->Alpha = alpha;
}
