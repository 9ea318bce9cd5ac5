#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// Scales the canvas on its node so that it is as wide, or as high, as a reference resolution.
class CanvasScaler final : public Component {
public:
    Vec2 ReferenceResolution() const { return _referenceResolution; }
    void SetReferenceResolution(Vec2 resolution);
    /// 0 keeps the reference's width, 1 its height.
    float MatchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float match);

    float ScaleFactor() const;

private:
    void RefitCanvas();

    Vec2 _referenceResolution{1920, 1080};
    float _match = 1;

    PLATFORM_COMPONENT(CanvasScaler, Component,
                       (("ReferenceResolution", _referenceResolution), ("MatchWidthOrHeight", _match)))
};

}  // namespace platform
