/*
 * Anchors each instance to the full width and the safe height of the screen. The instances share
 * one list, whose first member alone polls the screen, raises the static events and makes all of
 * them fit again when the safe area changes. When it is destroyed, the next in the list takes
 * over.
 */
#include "ui/fitting/CanvasSafeArea.h"

#include "platform/ui/Canvas.h"

namespace Brackenloft::UI {

void CanvasSafeArea::OnCreate() {
    // Later instances leave these values alone, or they could hide a change that the first has yet
    // to report.
    if (helpers.empty()) {
        lastResolution = Screen::Size();
        lastSafeArea = Screen::SafeArea();
    }
    helpers.push_back(this);
}

void CanvasSafeArea::OnDestroy() {
    std::erase(helpers, Ref<CanvasSafeArea>(this));
}

void CanvasSafeArea::ApplySafeArea() {
    const Rect safe = Screen::SafeArea();
    // Anchors are shares of the screen: a safe area from 100 to 1900 on a height of 2000 gives
    // 0.05 and 0.95.
    const float bottom = safe.Min().y / Screen::Height();
    const float top = safe.Max().y / Screen::Height();
    RectTransform::Of(GetNode()).SetAnchors({0, bottom}, {1, top});
    Log::Info("ApplySafeArea: {} by {} at ({}, {}) of {} by {}, anchored from {} to {}", safe.width, safe.height,
              safe.x, safe.y, Screen::Width(), Screen::Height(), bottom, top);
}

// A window is resized rather than turned, so a change of size that swaps its long side is also a turn.
void CanvasSafeArea::Update() {
    if (helpers.front().Get() != this) return;
    // This has to come before ResolutionChanged, which overwrites the size that a turn is
    // recognised by. A window going from 800 by 600 to 600 by 800 raises both events, the turn
    // first.
    if (isLandscape() != (lastResolution.x > lastResolution.y)) OrientationChanged();
    ResolutionChanged();
    SafeAreaChanged();
}

void CanvasSafeArea::ResolutionChanged() {
    if (Screen::Size() == lastResolution) return;
    lastResolution = Screen::Size();
    onResolutionChange.Raise();
}

void CanvasSafeArea::OrientationChanged() {
    onOrientationChange.Raise();
}

void CanvasSafeArea::SafeAreaChanged() {
    if (Screen::SafeArea() == lastSafeArea) return;
    lastSafeArea = Screen::SafeArea();
    for (const Ref<CanvasSafeArea>& helper : helpers) helper->ApplySafeArea();
}

Vec2 CanvasSafeArea::GetCanvasSize() {
    return helpers.empty() ? Vec2() : helpers.front()->GetInParent<Canvas>()->GetRectTransform().Size();
}

Vec2 CanvasSafeArea::GetSafeAreaSize() {
    return helpers.empty() ? Vec2() : RectTransform::Of(helpers.front()->GetNode()).Size();
}

}  // namespace Brackenloft::UI
