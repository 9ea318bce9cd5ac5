/*
 * Checks the touches each frame and, when the first one has just begun, throws confetti at its
 * place in the world, flattened to z = 0. Held touches and further fingers are ignored.
 */
#include "runner/effects/PlayConfetti.h"

#include "platform/input/Touchscreen.h"
#include "platform/render/Camera.h"
#include "runner/effects/Confetti.h"

void PlayConfetti::Update() {
    const std::vector<Touch>& touches = Touchscreen::Touches();
    if (touches.empty() || touches.front().Phase != TouchPhase::Began) return;
    const Ref<Camera> camera = Scenes::FindNode("ConfettiCamera")->Get<Camera>();
    const Vec3 point = camera->ScreenToWorldPoint(Vec3(touches.front().Position, 0));
    Instantiate(confetti, {.Position = Vec3(point.x, point.y, 0)})->Get<Confetti>()->Play();
}
