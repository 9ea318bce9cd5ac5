#pragma once

#include "app/view/BaseOverlay.h"

namespace platform {
class Camera;
class CanvasGroup;
}  // namespace platform

/// Darkens the screen, except for a round hole over what the player should touch next.
class TutorialHighlightOverlay : public BaseOverlay {
public:
    void OnShowStart(const Payload& payload) override;
    void OnHideStart() override;

    /// `scale` is the size of the hole in canvas units.
    void ShowHighlightAtPoint(Vec3 screenPoint, Vec3 scale, Ref<Camera> camera);
    /// At a point of the UI camera's world.
    void ShowHighlightAtPoint(Vec3 worldPoint, Vec3 scale);
    /// Leaves the overlay open.
    void Hide();

private:
    void FadeOut(Callback<> done);

    Ref<Node> _holder;
    Ref<CanvasGroup> _overlay;
    Ref<Node> _highlight;

    PLATFORM_COMPONENT(TutorialHighlightOverlay, BaseOverlay, ())
};
