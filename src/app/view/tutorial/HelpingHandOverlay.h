#pragma once

#include "app/view/BaseOverlay.h"
#include "platform/tween/Tween.h"

namespace platform {
class CanvasGroup;
class RectTransform;
}  // namespace platform

/// Draws the helping hand: it fades in, presses, drags if there is a path, lets go and fades out. Its canvas is a
/// screen canvas, so "UI space" is the screen in pixels.
class HelpingHandOverlay : public BaseOverlay {
public:
    enum class HelpType { Drag, DragTransforms, Tap, TapTransform };

    Ref<RectTransform> RightArrow, LeftArrow, UpArrow, DownArrow;

    void OnShowStart(const Payload& payload) override;
    void OnHideStart() override;
    void UpdateLoop() override;

    // A negative `time` is the default pace; `multi` presses four times in a row.

    void ShowDragHand(std::vector<Vec3> worldPoints, bool repeat, bool continuous, float time);
    void ShowDragHand(std::vector<Ref<Node>> transforms, bool repeat);
    void ShowDragHandViewportSpace(std::vector<Vec3> points, bool repeat, bool continuous, float time, int arrowIndex);
    void ShowDragHandUISpace(std::vector<Vec3> points, bool repeat, bool continuous);
    void ShowTapHand(Vec3 worldPoint, bool repeat, bool multi, float delay);
    void ShowTapHand(NodeRef transform, bool repeat, bool multi);
    void ShowTapHandUISpace(Vec3 point, bool repeat, bool multi, float delay);

    void ForcePosition(Vec3 worldPoint);
    void SetUpdate(bool realtime) { _updateRealTime = realtime; }
    void ToggleTransition(bool on) { _transition = on; }
    void Stop();

private:
    /// Draws nothing while a popup has the screen.
    void StayBehindPopups();
    void BeginPrompt(HelpType type, bool repeat, bool multi);
    void BeginDrag(HelpType type, bool repeat, bool continuous, float fadeSeconds);
    void PressAlong(std::vector<Vec3> points);
    void KillTween();
    void HandPress();
    void SetHandPosition();
    void MoveHandThroughPath();
    void HandRelease();
    void HideArrow();
    void AnimateArrow();
    Tween Styled(const Tween& tween) const;

    bool _updateRealTime = false;
    HelpType _currentHelpType = HelpType::Tap;
    Ref<Node> _hand;
    Ref<CanvasGroup> _canvas;
    Tween _runningSequence;
    Tween _dragSequence;
    Vec3 _startPoint;
    std::vector<Vec3> _dragPoints;
    std::vector<Ref<Node>> _transforms;
    Ref<Node> _tapTransform;
    Ref<RectTransform> _arrowToAnimate;
    bool _repeating = false;
    bool _continuous = false;
    bool _transition = true;
    bool _multiTap = false;
    bool _isKilled = false;
    float _overrideTime = -1;
    float _pressDelay = 0;

    PLATFORM_COMPONENT(HelpingHandOverlay, BaseOverlay, (RightArrow, LeftArrow, UpArrow, DownArrow))
};
