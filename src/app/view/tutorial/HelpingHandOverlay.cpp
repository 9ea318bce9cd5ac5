/*
 * Animates a hand that taps a point or drags along a path, as a chain of tweens. Each prompt first
 * clears the last one through `BeginPrompt`, works in flat screen positions and enters
 * `HandPress`. That leads to `HandRelease`, for drags by way of `MoveHandThroughPath`, and a
 * repeating prompt goes back to `HandPress`. The steps share `_startPoint`, `_dragPoints` and the
 * two sequences, which `KillTween` must stop before a new prompt takes over the hand.
 */
#include "app/view/tutorial/HelpingHandOverlay.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "app/view/tutorial/HelpingHand.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace {

constexpr float FADE_TIME = 0.15f;
constexpr float kQuickFade = 0.1f;
constexpr float kBeat = 0.1f;
constexpr float kViewportDragWait = 0.2f;
constexpr float kRepeatWait = 0.33f;
constexpr float kPressedScale = 0.8f;
// The yoyo loop alternates between shrinking and growing: 8 loops make four taps and end at full
// size, while the single loop of a plain press ends at 0.8 and holds until the release.
constexpr int kMultiTapHalfPresses = 8;
constexpr float kLegSeconds = 0.5f;
constexpr float kCurveWait = 0.25f;
constexpr float kCurveSpeed = 60;
constexpr float kCurveRealSeconds = 3;
constexpr float kArrowSize = 250;

Vec3 Flat(Vec3 point) {
    return {point.x, point.y, 0};
}

Vec3 WorldToUISpace(Vec3 point) {
    const Ref<Camera> camera = Camera::Main();
    return Flat(camera ? camera->WorldToScreenPoint(point) : point);
}

}  // namespace

void HelpingHandOverlay::OnShowStart(const Payload& payload) {
    BaseOverlay::OnShowStart(payload);
    _hand = Find("UICanvas/Hand");
    _canvas = Find<CanvasGroup>("UICanvas");
    _canvas->Alpha = 0;
    StayBehindPopups();
    for (const Ref<RectTransform>& arrow : {RightArrow, LeftArrow, UpArrow, DownArrow})
        arrow->GetNode().SetActive(false);
}

// Called on each update, so the hand goes and returns with the popups. It switches the canvas off
// and leaves alone its alpha, which the tweens change.
void HelpingHandOverlay::StayBehindPopups() {
    // Its canvas sorts above every popup, where the hand would point a child at the popup's buttons.
    if (_canvas) _canvas->Get<Canvas>()->SetEnabled(!Services::View()->ArePopupsShowingOrQueued());
}

void HelpingHandOverlay::OnHideStart() {
    KillTween();
    _canvas->Alpha = 0;
    OnHideComplete();
}

void HelpingHandOverlay::UpdateLoop() {
    BaseOverlay::UpdateLoop();
    StayBehindPopups();
    if (_tapTransform) _hand->SetPosition(WorldToUISpace(_tapTransform->Position()));
}

void HelpingHandOverlay::ShowDragHand(std::vector<Vec3> worldPoints, bool repeat, bool continuous, float time) {
    BeginDrag(HelpType::Drag, repeat, continuous, FADE_TIME);
    _overrideTime = time;
    // Converted once: a repeat replays these screen points even if the camera has moved. The
    // overload for nodes reads their positions anew at each press.
    for (Vec3& point : worldPoints) point = WorldToUISpace(point);
    PressAlong(std::move(worldPoints));
}

void HelpingHandOverlay::ShowDragHand(std::vector<Ref<Node>> transforms, bool repeat) {
    BeginDrag(HelpType::DragTransforms, repeat, false, kQuickFade);
    _transforms = std::move(transforms);
    if (!_transforms.empty()) HandPress();
}

void HelpingHandOverlay::ShowDragHandViewportSpace(std::vector<Vec3> points, bool repeat, bool continuous, float time,
                                                   int arrowIndex) {
    BeginDrag(HelpType::Drag, repeat, continuous, kQuickFade);
    _overrideTime = time;
    for (Vec3& point : points) {
        point = Flat(Camera::ViewportToScreenPoint(point));
        Log::Info("Helping hand points {} {}", point.x, point.y);
    }
    Log::Info("What is arrow index {}", arrowIndex);
    const std::array arrows{RightArrow, UpArrow, DownArrow, LeftArrow};
    // Set after `BeginDrag`, which clears the arrow of the last prompt. Index 3 picks the left
    // arrow; -1 or 4 picks none.
    if (arrowIndex >= 0 && arrowIndex < std::ssize(arrows)) _arrowToAnimate = arrows[arrowIndex];
    _runningSequence =
        Tween::Sequence(this).Delay(kViewportDragWait).OnComplete(this, [this, points] { PressAlong(points); });
}

void HelpingHandOverlay::ShowDragHandUISpace(std::vector<Vec3> points, bool repeat, bool continuous) {
    BeginDrag(HelpType::Drag, repeat, continuous, kQuickFade);
    for (Vec3& point : points) point = Flat(point);
    PressAlong(std::move(points));
}

void HelpingHandOverlay::ShowTapHand(Vec3 worldPoint, bool repeat, bool multi, float delay) {
    ShowTapHandUISpace(WorldToUISpace(worldPoint), repeat, multi, delay);
}

void HelpingHandOverlay::ShowTapHand(NodeRef transform, bool repeat, bool multi) {
    Log::Info("Show Tap Hand");
    BeginPrompt(HelpType::TapTransform, repeat, multi);
    _tapTransform = transform;
    HandPress();
}

void HelpingHandOverlay::ShowTapHandUISpace(Vec3 point, bool repeat, bool multi, float delay) {
    Log::Info("WHAT IS HAND POINT:: ({}, {})", point.x, point.y);
    BeginPrompt(HelpType::Tap, repeat, multi);
    _pressDelay = delay;
    PressAlong({Flat(point)});
}

void HelpingHandOverlay::ForcePosition(Vec3 worldPoint) {
    // Becomes the start of later presses too, unless the prompt follows nodes, whose positions
    // replace it in `SetHandPosition`.
    _startPoint = WorldToUISpace(worldPoint);
    SetHandPosition();
}

void HelpingHandOverlay::Stop() {
    if (_isKilled) return;
    KillTween();
    _tapTransform = nullptr;
    if (!_transition) {
        _canvas->Alpha = 0;
        return;
    }
    // Set after `KillTween`, which clears it. While it is set, a further `Stop` returns early and
    // lets the fade-out finish.
    _isKilled = true;
    Styled(Tween::Fade(_canvas, 0, FADE_TIME)).OnComplete(this, [this] { _isKilled = false; });
}

void HelpingHandOverlay::BeginPrompt(HelpType type, bool repeat, bool multi) {
    KillTween();
    _currentHelpType = type;
    _repeating = repeat;
    _multiTap = multi;
    _tapTransform = nullptr;
    if (_arrowToAnimate) std::exchange(_arrowToAnimate, nullptr)->GetNode().SetActive(false);
}

void HelpingHandOverlay::BeginDrag(HelpType type, bool repeat, bool continuous, float fadeSeconds) {
    BeginPrompt(type, repeat, false);
    _continuous = continuous;
    Styled(Tween::Fade(_canvas, 0, fadeSeconds));
}

// Splits off the start: for points A, B and C the hand is placed at A and drags to B, then C. A
// single point leaves no path; an empty list starts no press.
void HelpingHandOverlay::PressAlong(std::vector<Vec3> points) {
    if (points.empty()) return;
    _startPoint = points.front();
    _dragPoints.assign(points.begin() + 1, points.end());
    HandPress();
}

void HelpingHandOverlay::KillTween() {
    _runningSequence.Kill();
    _dragSequence.Kill();
    // The fades started by `BeginDrag` and `Stop` belong to neither sequence, so the tweens of the
    // canvas and the hand are killed as well.
    Tween::KillAll(_canvas);
    Tween::KillAll(_hand);
    _isKilled = false;
}

Tween HelpingHandOverlay::Styled(const Tween& tween) const {
    return tween.Eased(Ease::InOutQuad).RealTime(_updateRealTime);
}

// With a transition, a repeat waits 0.33 seconds and a 0.1 beat, fades in for 0.15 and presses for
// 0.15, so the hand is down after 0.73. The position is set as the fade-in starts, so the hand
// doesn't jump during the wait.
void HelpingHandOverlay::HandPress() {
    HideArrow();
    _runningSequence = Tween::Sequence(this).RealTime(_updateRealTime).Delay(_pressDelay);
    if (_transition) {
        _runningSequence.Append(Styled(Tween::Fade(_canvas, 1, FADE_TIME))
                                    .Delay(kBeat)
                                    .OnStart(this, &HelpingHandOverlay::SetHandPosition));
    } else {
        SetHandPosition();
        _canvas->Alpha = 1;
    }
    _runningSequence.Append(
        Styled(Tween::Scale(_hand, kPressedScale, FADE_TIME)).Loops(_multiTap ? kMultiTapHalfPresses : 1, Loop::Yoyo));
    const bool drags = _currentHelpType == HelpType::Drag || _currentHelpType == HelpType::DragTransforms;
    _runningSequence.OnComplete(this,
                                drags ? &HelpingHandOverlay::MoveHandThroughPath : &HelpingHandOverlay::HandRelease);
}

void HelpingHandOverlay::SetHandPosition() {
    // Rebuilds the whole path at each press, because the first point is taken out below and the
    // nodes may have moved. Destroyed nodes are skipped; if none are left, the path is empty and
    // the old start point stays.
    if (_currentHelpType == HelpType::DragTransforms) {
        _dragPoints.clear();
        for (const Ref<Node>& node : _transforms) {
            if (node) _dragPoints.push_back(WorldToUISpace(node->Position()));
        }
        if (!_dragPoints.empty()) {
            _startPoint = _dragPoints.front();
            _dragPoints.erase(_dragPoints.begin());
        }
    }
    if (_tapTransform) _startPoint = WorldToUISpace(_tapTransform->Position());
    _hand->SetLocalScale(Vec3(1));
    _hand->SetPosition(_startPoint);
}

void HelpingHandOverlay::MoveHandThroughPath() {
    // Taken and reset, so a given time applies to one pass and repeats use the defaults.
    const float time = std::exchange(_overrideTime, HelpingHand::kDefaultTime);
    if (_continuous) {
        // On game time the number is a speed, on real time a duration.
        const float pace = time >= 0 ? time : _updateRealTime ? kCurveRealSeconds : kCurveSpeed;
        _dragSequence = Styled(Tween::Path(_hand, _dragPoints, pace)).Eased(Ease::Linear).Delay(kCurveWait);
        if (!_updateRealTime) _dragSequence.SpeedBased();
    } else {
        AnimateArrow();
        _dragSequence = Tween::Sequence(this).RealTime(_updateRealTime).Delay(kBeat);
        for (const Vec3& point : _dragPoints) {
            // For three points and a time of 3, the path holds two, so each leg takes 1.5 seconds;
            // without a time each takes 0.5. An empty path never reaches this division.
            const float seconds = time >= 0 ? time / static_cast<float>(_dragPoints.size()) : kLegSeconds;
            _dragSequence.Append(Styled(Tween::Move(_hand, point, seconds)));
        }
    }
    _dragSequence.OnComplete(this, &HelpingHandOverlay::HandRelease);
}

void HelpingHandOverlay::HandRelease() {
    _pressDelay = kRepeatWait;
    _runningSequence =
        Tween::Sequence(this).RealTime(_updateRealTime).Append(Styled(Tween::Scale(_hand, 1, FADE_TIME)));
    // A repeating hand without a transition stays visible between presses; otherwise it fades out.
    if (_transition || !_repeating) _runningSequence.Append(Styled(Tween::Fade(_canvas, 0, FADE_TIME)));
    if (_repeating) _runningSequence.OnComplete(this, &HelpingHandOverlay::HandPress);
}

// Folds the arrow to no length along the way it points, (0, 250) for right and (250, 0) for up,
// and activates its node: it is ready to grow but has no area yet.
void HelpingHandOverlay::HideArrow() {
    if (!_arrowToAnimate) return;
    const bool sideways = _arrowToAnimate == RightArrow || _arrowToAnimate == LeftArrow;
    Tween::KillAll(_arrowToAnimate);
    _arrowToAnimate->SetSizeDelta(sideways ? Vec2(0, kArrowSize) : Vec2(kArrowSize, 0));
    _arrowToAnimate->GetNode().SetActive(true);
}

void HelpingHandOverlay::AnimateArrow() {
    if (!_arrowToAnimate) return;
    HideArrow();
    Styled(Tween::SizeDelta(_arrowToAnimate, Vec2(kArrowSize), kLegSeconds)).Delay(kBeat);
}
