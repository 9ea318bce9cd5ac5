/*
 * Finds the main camera on enabling and turns towards it each frame.
 */
#include "runner/effects/scenery/BillboardSprite.h"

#include "platform/render/Camera.h"

void BillboardSprite::OnEnable() {
    _target = NodeRef(Camera::Main());
}

void BillboardSprite::Update() {
    if (_target) GetNode().LookAt(_target->Position());
}
