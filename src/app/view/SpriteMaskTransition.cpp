#include "app/view/SpriteMaskTransition.h"

#include "platform/render/Sprite.h"
#include "platform/render/SpriteMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

class InGameUIOverlay;
class MissionCompleteInGameOverlay;

namespace {

/// At this scale the hole is larger than the screen.
constexpr float kOpenScale = 40;
constexpr float kEmblemSeconds = 1;
constexpr float kBackgroundFadeSeconds = 0.2f;
constexpr float kBackgroundInDelay = 0.1f;
constexpr float kBackgroundOutDelay = 0.3f;

}  // namespace

void SpriteMaskTransition::OnShowStart(const Payload& payload) {
    _bg = Find<SpriteRenderer>("BG");
    _bg->Tint.a = 0;
    _sprite = Find("Emblem");
    _sprite->SetLocalScale(Vec3(kOpenScale));
    const AssetPtr<Sprite>* shape = payload.As<AssetPtr<Sprite>>();
    _sprite->Get<SpriteMask>()->Picture = shape ? *shape : nullptr;

    Tween::Scale(_sprite, 0, kEmblemSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &LoadingView::OnShowComplete);
    Tween::Fade(_bg, 1, kBackgroundFadeSeconds).Delay(kBackgroundInDelay).RealTime();
    StartSpinner();
    ShowSpinner(kEmblemSeconds);
}

void SpriteMaskTransition::OnShowComplete() {
    LoadingView::OnShowComplete();
    Time::SetScale(1);
    RequestOverlayClose<InGameUIOverlay>();
    RequestOverlayClose<MissionCompleteInGameOverlay>();
}

void SpriteMaskTransition::OnHideStart() {
    HideSpinner();
    Tween::Scale(_sprite, kOpenScale, kEmblemSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &LoadingView::OnHideComplete);
    Tween::Fade(_bg, 0, kBackgroundFadeSeconds).Delay(kBackgroundOutDelay).Eased(Ease::InQuad).RealTime();
}
