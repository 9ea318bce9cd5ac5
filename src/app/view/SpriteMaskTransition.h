#pragma once

#include "app/view/SpinnerLoadingView.h"

namespace platform {
class Camera;
class SpriteMask;
class SpriteRenderer;
}  // namespace platform

/// A loading view that closes in through a hole in the shape of its payload, an `AssetPtr<Sprite>`.
class SpriteMaskTransition : public SpinnerLoadingView {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    void LateUpdate() override;
    /// Where the views below still show, in viewports: all of the screen until the background is opaque, then the box
    /// around the hole.
    Rect Opening(const platform::Camera& camera) const;
    /// Whether the hole is open over all that the camera sees.
    bool HoleFillsScreen(const platform::Camera& camera) const;

    Ref<Node> _sprite;
    Ref<SpriteMask> _mask;
    Ref<SpriteRenderer> _bg;
    Ref<Camera> _camera;

    PLATFORM_COMPONENT(SpriteMaskTransition, SpinnerLoadingView, ())
};
