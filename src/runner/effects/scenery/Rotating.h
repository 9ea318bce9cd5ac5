#pragma once

#include "app/Game.h"

/// The fields and frame step of the scenery that turns its node steadily about the chosen axes.
template <class Base>
class Rotating : public Base {
public:
    /// Degrees a second.
    float Speed = 0;
    bool RotateX = false;
    bool RotateY = false;
    bool RotateZ = false;

protected:
    void StartRotating() { _rotation = this->GetNode().LocalEuler(); }
    void Turn() {
        _rotation += Vec3(RotateX, RotateY, RotateZ) * Speed * Time::Delta();
        this->GetNode().SetLocalEuler(_rotation);
    }

private:
    Vec3 _rotation;
};
