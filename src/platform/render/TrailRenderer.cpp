/*
 * As time passes, LateUpdate drifts and ages the points, then puts the node's position in front,
 * adding and removing in both lists together so that their indices match.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/core/Time.h"

namespace platform {

void TrailRenderer::Clear() {
    _points.clear();
    _ages.clear();
}

void TrailRenderer::OnDisable() {
    RibbonRenderer::OnDisable();
    Clear();
}

void TrailRenderer::LateUpdate() {
    if (Lifetime <= 0) return Clear();
    const float seconds = Time::Delta();
    if (seconds <= 0) return;
    for (Vec3& point : _points) point += Drift * seconds;
    for (float& age : _ages) age += seconds;
    // Ages grow towards the back, so this stops at the first point still young enough.
    while (!_ages.empty() && _ages.back() > Lifetime) {
        _points.pop_back();
        _ages.pop_back();
    }
    _points.insert(_points.begin(), GetNode().Position());
    _ages.insert(_ages.begin(), 0);
}

void TrailRenderer::Submit(RenderQueue& queue) {
    if (Lifetime > 0) SubmitRibbon(queue, _points);
}

}  // namespace platform
