/*
 * Spreads a line's points towards `EndPosition`, scatters them anew on every second frame, and
 * shifts them each frame against the node's recent movement. Point 0 is left out of both, so the
 * trail stays attached at its start.
 */
#include "runner/effects/powers/ZephyrSpeedTrail.h"

#include "platform/render/LineRenderer.h"

namespace {

constexpr size_t kLagFrames = 5;
/// The jitter builds up over this many points, so that the trail starts on the runner.
constexpr float kCalmPoints = 3;

}  // namespace

void ZephyrSpeedTrail::OnCreate() {
    // `Update` reads the front of this list before it adds to it, so it must not start empty.
    _previousPositions = {GetNode().Position()};
}

void ZephyrSpeedTrail::OnEnable() {
    _line = Get<LineRenderer>();
    _line->Points.clear();
    for (int i = 0; i < Points; ++i) _line->Points.push_back(EndPosition * ShareAt(i));
}

void ZephyrSpeedTrail::Update() {
    if (Time::Frame() % 2 == 0) Jitter();
    const Vec3 position = GetNode().Position();
    // Once the list is full, its front is the position of five updates ago.
    const Vec3 moved = position - _previousPositions.front();
    // Farther points lag more: of 10 points, point 5 shifts by half the movement.
    for (int i = 1; i < Points; ++i) _line->Points[i] -= moved * ShareAt(i);

    _previousPositions.push_back(position);
    if (_previousPositions.size() > kLagFrames) _previousPositions.erase(_previousPositions.begin());
}

void ZephyrSpeedTrail::Jitter() {
    _line->WidthCurve = {{0, 1}};
    for (int i = 1; i < Points; ++i) {
        // Points 1 and 2 get one and two thirds of the noise, and point 3 onwards all of it.
        const float strength = Clamp01(static_cast<float>(i) / kCalmPoints);
        const float x = Random::Range(-MaxXNoise, MaxXNoise);
        const float z = Random::Range(-MaxZNoise, MaxZNoise);
        const float width = Random::Range(MinWidth, MinWidth + MaxWidth);
        // Placing the point afresh also drops the lag it has gathered since the last jitter.
        _line->Points[i] = EndPosition * ShareAt(i) + Vec3(x, 0, z) * strength;
        _line->WidthCurve.emplace_back(ShareAt(i), Lerp(MinWidth, width, strength));
    }
}
