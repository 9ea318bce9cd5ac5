/*
 * Starts from the node's own angles and adds a turn by frame time at each scroll call.
 */
#include "runner/effects/scenery/RotateAtTrackSpeed.h"

void RotateAtTrackSpeed::Start() {
    _rotation = GetNode().LocalEuler();
    Register();
}

void RotateAtTrackSpeed::Scroll(float) {
    _rotation += Vec3(RotateX, RotateY, RotateZ) * Speed * Time::Delta();
    GetNode().SetLocalEuler(_rotation);
}
