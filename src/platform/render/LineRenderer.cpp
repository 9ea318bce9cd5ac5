/*
 * Submits its points as a ribbon in world space, converting a copy so that `Points` stays as it
 * was set.
 */
#include "platform/render/LineRenderer.h"

namespace platform {

void LineRenderer::Submit(RenderQueue& queue) {
    std::vector<Vec3> points = Points;
    if (!WorldSpace) {
        for (Vec3& point : points) point = GetNode().TransformPoint(point);
    }
    SubmitRibbon(queue, points);
}

}  // namespace platform
