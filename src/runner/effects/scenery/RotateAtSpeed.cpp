/*
 * Adds each frame's turn to a stored rotation and writes it back.
 */
#include "runner/effects/scenery/RotateAtSpeed.h"

void RotateAtSpeed::Update() {
    _rotation += Vec3(RotateX, RotateY, RotateZ) * Speed * Time::Delta();
    GetNode().SetLocalEuler(_rotation);
}
