/*
 * Places the node from the camera's own axes each frame: with a far clip of 1000 it sits 950 ahead
 * and 550 up.
 */
#include "runner/effects/scenery/SkyBillboard.h"

#include "platform/render/Camera.h"

namespace {

constexpr float kInsideFarPlane = 50;
constexpr float kHeight = 550;

}  // namespace

void SkyBillboard::Update() {
    const Node& eye = Camera->GetNode();
    GetNode().SetPosition(eye.Position() + eye.Forward() * (Camera->FarClip - kInsideFarPlane) + eye.Up() * kHeight);
    GetNode().SetRotation(eye.Rotation());
}
