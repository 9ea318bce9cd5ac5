#pragma once

#include "app/view/SpinnerLoadingView.h"

namespace platform {
class SpriteRenderer;
}

/// A loading view that closes in through a hole in the shape of its payload, an `AssetPtr<Sprite>`.
class SpriteMaskTransition : public SpinnerLoadingView {
public:
    void OnShowStart(const Payload& payload) override;
    void OnShowComplete() override;
    void OnHideStart() override;

private:
    Ref<Node> _sprite;
    Ref<SpriteRenderer> _bg;

    PLATFORM_COMPONENT(SpriteMaskTransition, SpinnerLoadingView, ())
};
