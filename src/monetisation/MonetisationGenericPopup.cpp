/*
 * Shows a message panel once and destroys it after it is dismissed. Show resets the look,
 * activates the node and starts three tweens; HandleShown then lets the buttons work. A button
 * press goes through Close to Hide, whose tweens end in HandleHidden, where the owner's callback
 * runs and the node is destroyed. `_buttonsEnabled` guards this path, so presses while the panel
 * is appearing or leaving are ignored.
 */
#include "monetisation/MonetisationGenericPopup.h"

#include "monetisation/MonetisationAgeGate.h"
#include "platform/text/Text.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/BrackenUIButton.h"

namespace Avenor::MonetisationManager {

namespace {

constexpr float kShowSeconds = 0.3f;
constexpr float kHideSeconds = 0.1f;
constexpr float kArrivingScale = 1.2f;
constexpr float kLeavingScale = 0.8f;

}  // namespace

void MonetisationGenericPopup::OnCreate() {
    _overlay = Find<CanvasGroup>("Overlay");
    _panel = Find("Panel");
    _panelGroup = _panel->Get<CanvasGroup>();
    _headingText = Find<Text>("Panel/TextPanelBold");
    _panelText = Find<Text>("Panel/TextPanel");
    // Inactive buttons are included, so one that is switched on later closes the popup as well.
    for (const Ref<BrackenUIButton>& button : GetAllInChildren<BrackenUIButton>(Inactive::Include))
        button->AddButtonPressedHandler(this, &MonetisationGenericPopup::Close);
    _panel->SetLocalScale(Vec3(kArrivingScale));
    _panelGroup->Alpha = _overlay->Alpha = 0;
    GetNode().SetActive(false);
}

void MonetisationGenericPopup::SetHeadingText(const std::string& text) {
    _headingText->SetText(text);
}

void MonetisationGenericPopup::SetText(const std::string& text) {
    _panelText->SetText(text);
}

void MonetisationGenericPopup::Show(Callback<> closedCallback) {
    _closedCallback = std::move(closedCallback);
    _panel->SetLocalScale(Vec3(kArrivingScale));
    _panelGroup->Alpha = _overlay->Alpha = 0;
    _buttonsEnabled = false;
    GetNode().SetActive(true);
    // The tweens run in real time, so a changed or stopped game clock does not hold them up.
    Tween::Fade(_panelGroup, 1, kShowSeconds).Eased(Ease::InOutQuad).RealTime();
    Tween::Fade(_overlay, 1, kShowSeconds).Eased(Ease::InOutQuad).RealTime();
    // All three tweens last equally long, so one completion handler, on the scale, is enough to
    // mark the end.
    Tween::Scale(_panel, 1, kShowSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &MonetisationGenericPopup::HandleShown);
}

void MonetisationGenericPopup::HandleShown() {
    GetNode().SetActive(true);
    _buttonsEnabled = true;
}

// Calling this directly skips the check in Close, so code can hide the popup while it is still
// appearing.
void MonetisationGenericPopup::Hide() {
    _buttonsEnabled = false;
    Tween::Fade(_panelGroup, 0, kHideSeconds).Eased(Ease::InOutQuad).RealTime();
    Tween::Fade(_overlay, 0, kHideSeconds).Eased(Ease::InOutQuad).RealTime();
    Tween::Scale(_panel, kLeavingScale, kHideSeconds)
        .Eased(Ease::InOutQuad)
        .RealTime()
        .OnComplete(this, &MonetisationGenericPopup::HandleHidden);
}

void MonetisationGenericPopup::HandleHidden() {
    // The member is emptied before the call, so the callback cannot run a second time from here.
    // The node is destroyed afterwards, so the popup still exists while the callback runs.
    std::exchange(_closedCallback, {})();
    GetNode().Destroy();
}

void MonetisationGenericPopup::Close() {
    if (_buttonsEnabled) Hide();
}

Routine MonetisationGenericPopup::AnimateTo(float targetAlpha, float targetScale, float time,
                                            Callback<> completeCallback) {
    const float startAlpha = _panelGroup->Alpha;
    const float startScale = _panel->LocalScale().x;
    for (float remaining = time; remaining > 0;) {
        remaining -= Time::RealDelta();
        const float eased = std::clamp(QuadEaseInOut(remaining, 0, 1, time), 0.0f, 1.0f);
        // The overlay takes the panel's alpha, whatever its own was at the start. Halfway, with a
        // weight of 0.5, a scale going from 1.2 to 1 stands at 1 + 0.2 * 0.5 = 1.1.
        _panelGroup->Alpha = _overlay->Alpha = targetAlpha + (startAlpha - targetAlpha) * eased;
        _panel->SetLocalScale(Vec3(targetScale + (startScale - targetScale) * eased));
        co_await NextFrame();
    }
    // With a time of 0 the loop is skipped, and the callback runs with alpha and scale unchanged.
    completeCallback();
}

float MonetisationGenericPopup::QuadEaseInOut(float t, float b, float c, float d) {
    return MonetisationAgeGate::QuadEaseInOut(t, b, c, d);
}

}  // namespace Avenor::MonetisationManager
