#include "game/Smooth.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"

void SmoothTimeScale(float to, float seconds) {
    // Owned by a service, since the screen that asked may close before the ease is over.
    Time::EaseScale(Services::View(), to, seconds, {}, [](float t) { return Evaluate(Ease::InOutQuad, t); });
}

Tween FadeAway(Ref<Component> target, float seconds) {
    return Smooth(Tween::Fade(target, 0, seconds)).OnComplete(target, [target] { target->GetNode().SetActive(false); });
}
