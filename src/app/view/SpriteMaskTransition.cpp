/*
 * Covers the screen by shrinking a sprite-shaped hole in a background to nothing, and uncovers it
 * by growing the hole again. OnShowStart finds the nodes and starts the tweens, whose completions
 * drive the steps of the loading view. LateUpdate reads what the tweens have done to the emblem
 * and the background, switches the background off while the hole takes in the whole screen, and
 * tells the camera where the views below still show.
 */
#include "app/view/SpriteMaskTransition.h"

#include "platform/render/Camera.h"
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

/// The box, in the camera's viewports, around a rectangle laid out by a node's world matrix.
Rect ViewportBox(const Camera& camera, const Mat4& placement, Rect rect) {
    // Starting each bound at the opposite extreme lets the first corner set both. All four corners
    // are needed, because two opposite ones do not bound a turned rectangle.
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {rect.Min(), rect.Max(), Vec2(rect.x, rect.Max().y), Vec2(rect.Max().x, rect.y)}) {
        const Vec2 point(camera.WorldToViewportPoint(Vec3(placement * Vec4(corner, 0, 1))));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromCorners(min, max);
}

}  // namespace

void SpriteMaskTransition::OnShowStart(const Payload& payload) {
    _bg = Find<SpriteRenderer>("BG");
    _bg->Tint.a = 0;
    _sprite = Find("Emblem");
    _mask = _sprite->Get<SpriteMask>();
    _camera = Find<Camera>("Camera");
    _sprite->SetLocalScale(Vec3(kOpenScale));
    const AssetPtr<Sprite>* shape = payload.As<AssetPtr<Sprite>>();
    _mask->Picture = shape ? *shape : nullptr;

    // OnShowComplete is virtual, so the pointer to LoadingView's still reaches this class's
    // override once the hole has closed.
    Tween::Scale(_sprite, 0, kEmblemSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &LoadingView::OnShowComplete);
    // The background is opaque after 0.1 + 0.2 = 0.3 seconds, when the eased hole has shrunk only
    // to 40 * (1 - 2 * 0.3 * 0.3) = 32.8.
    Tween::Fade(_bg, 1, kBackgroundFadeSeconds).Delay(kBackgroundInDelay).RealTime();
    StartSpinner();
    ShowSpinner(kEmblemSeconds);
}

void SpriteMaskTransition::OnShowComplete() {
    LoadingView::OnShowComplete();
    // The time scale and the run's overlays change only now, when the cover hides the jump.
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

void SpriteMaskTransition::LateUpdate() {
    if (!_camera) return;
    // While the hole takes in all of the screen, the background shows nowhere: neither it nor the mask that it would
    // need is drawn.
    if (_bg) _bg->SetEnabled(!HoleFillsScreen(*_camera));
    _camera->Opening = Opening(*_camera);
}

bool SpriteMaskTransition::HoleFillsScreen(const Camera& camera) const {
    const AssetPtr<Sprite>& hole = _mask ? _mask->Picture : nullptr;
    const Mat4 placement = _mask ? _sprite->WorldMatrix() : Mat4(0);
    // At scale 0 the matrix has no inverse, and a closed hole cannot fill the screen.
    if (!hole || glm::determinant(placement) == 0) return false;
    const Mat4 toHole = glm::inverse(placement);
    const float distance = camera.WorldToViewportPoint(_sprite->Position()).z;
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        // The screen's corners are taken into the hole's own space at the emblem's depth. For a
        // turned emblem the box around them is larger than the screen, so the test errs towards
        // false.
        const Vec2 point(toHole * Vec4(camera.ViewportToWorldPoint(Vec3(corner, distance)), 1));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return hole->OpaqueOver(Rect::FromCorners(min, max));
}

Rect SpriteMaskTransition::Opening(const Camera& camera) const {
    if (!_bg || !_mask || _bg->Tint.a < 1) return kWholeScreen;
    // A background whose sheet has not come yet is not drawn, and hides nothing.
    if (_bg->Picture && !_bg->Picture->GetTexture()) return kWholeScreen;
    const Rect background = ViewportBox(camera, _bg->GetNode().WorldMatrix(), _bg->LocalRect());
    if (background.Overlap(kWholeScreen) != kWholeScreen) return kWholeScreen;
    const AssetPtr<Sprite>& hole = _mask->Picture;
    // The background is opaque by now, so without a shape to cut it there is no opening at all.
    if (!hole || !hole->GetTexture()) return {};
    return ViewportBox(camera, _sprite->WorldMatrix(), hole->ShapeRect()).Overlap(kWholeScreen);
}
