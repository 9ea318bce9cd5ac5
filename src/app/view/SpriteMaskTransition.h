#pragma once

#include "app/view/LoadingView.h"

namespace platform {
class CanvasGroup;
class SpriteRenderer;
}  // namespace platform

/// A loading view that closes in through a hole in the shape of its payload, an `AssetPtr<Sprite>`.
class SpriteMaskTransition : public LoadingView {
public:
    Ref<Node> Spinner;
    Ref<platform::CanvasGroup> CanvasGroup;

    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    Ref<Node> _sprite;
    Ref<SpriteRenderer> _bg;

    PLATFORM_COMPONENT(SpriteMaskTransition, LoadingView, (Spinner, CanvasGroup))
};
