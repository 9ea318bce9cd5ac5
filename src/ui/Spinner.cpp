/*
 * Scales each turn by the real time of the frame, so the speed does not depend on the frame rate.
 */
#include "ui/Spinner.h"

void Spinner::Update() {
    GetNode().Rotate({0, 0, -DegreesPerSecond * Time::RealDelta()});
}
