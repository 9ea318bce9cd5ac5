/*
 * Runs the year-of-birth gate from creation to destruction. It is created transparent and
 * inactive; Show makes it visible and only then attaches the input handlers. The OK button and the
 * end of text editing both lead to one check of the year, which calls one of the two callbacks.
 * The gate does not close itself on an answer: the owner calls Close, which detaches the handlers
 * and destroys the node. SetCallbacks belongs before Show, since the handlers call whatever is
 * stored.
 */
#include "monetisation/MonetisationAgeGate.h"

#include "app/util/BKUtils.h"
#include "monetisation/MonetisationRecords.h"
#include "platform/text/Text.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "ui/BrackenUIButton.h"

namespace Avenor::MonetisationManager {

namespace {

constexpr float kCreatedScale = 1.1f;
constexpr float kClosedScale = 0.9f;

}  // namespace

void MonetisationAgeGate::OnCreate() {
    _canvasGroup = Find<CanvasGroup>("Canvas");
    _closeButton = Find<BrackenUIButton>("Canvas/Panel/CloseButton");
    _okButton = Find<BrackenUIButton>("Canvas/Panel/OKButton/OKButton");
    _yearInputField = Find<InputField>("Canvas/Panel/InputField");
    _panel = Find("Canvas/Panel");
    _bodyText = Find<Text>("Canvas/Panel/BodyText");
    _overlayButton = Find<BrackenUIButton>("Canvas/Overlay");
    _canvasGroup->Alpha = 0;
    _panel->SetLocalScale(Vec3(kCreatedScale));
    GetNode().SetActive(false);
}

void MonetisationAgeGate::SetCallbacks(Callback<> closeCallback, Callback<> completeCallback) {
    _closeCallback = std::move(closeCallback);
    _completeCallback = std::move(completeCallback);
}

void MonetisationAgeGate::Show() {
    _yearInputField->SetText("");
    GetNode().SetActive(true);
    // With a time of 0 AnimateTo skips its loop, so the gate jumps straight to full alpha and
    // scale and the handlers are then attached.
    Run(AnimateTo(1, 1, 0, {this, &MonetisationAgeGate::EnableInputs}));
}

void MonetisationAgeGate::EnableInputs() {
    _closeButton->AddButtonPressedHandler(this, &MonetisationAgeGate::HandleClosePressed);
    _overlayButton->AddButtonPressedHandler(this, &MonetisationAgeGate::HandleClosePressed);
    _okButton->AddButtonPressedHandler(this, &MonetisationAgeGate::HandleOkPressed);
    _yearInputField->EditEnded.Add(this, &MonetisationAgeGate::HandleTextInputCompleted);
}

void MonetisationAgeGate::HandleClosePressed() {
    _closeCallback();
}

void MonetisationAgeGate::HandleOkPressed() {
    HandleTextInputCompleted(_yearInputField->GetText());
}

void MonetisationAgeGate::HandleTextInputCompleted(const std::string& input) {
    const std::optional<int> year = ParseInteger(input);
    if (!year) return;
    const int thisYear = std::stoi(Calendar::FormatLocal(Calendar::Now(), "%Y"));
    // In 64 bits, so that a year near the ends of the range cannot overflow.
    const int64_t age = int64_t{thisYear} - *year;
    // Only calendar years are compared, not birthdays. If this year is 2030, the years 1885 to
    // 2007 complete: 2007 gives an age of 23, 2008 gives 22 and closes, and 1884 lies more than
    // 145 years back and closes.
    if (*year < int64_t{thisYear} - MAX_AGE_OF_CONSENT || age < AGE_OF_CONSENT) {
        _closeCallback();
    } else {
        _completeCallback();
    }
}

// Each handler added in EnableInputs is removed here before the node goes; a control added to one
// method belongs in the other too.
void MonetisationAgeGate::Close() {
    _closeButton->RemoveButtonPressedHandler(this, &MonetisationAgeGate::HandleClosePressed);
    _overlayButton->RemoveButtonPressedHandler(this, &MonetisationAgeGate::HandleClosePressed);
    _okButton->RemoveButtonPressedHandler(this, &MonetisationAgeGate::HandleOkPressed);
    _yearInputField->EditEnded.Remove({this, &MonetisationAgeGate::HandleTextInputCompleted});
    Run(AnimateTo(0, kClosedScale, 0, {this, &MonetisationAgeGate::DestroySelf}));
}

Routine MonetisationAgeGate::AnimateTo(float targetAlpha, float targetScale, float time, Callback<> completeCallback) {
    const float startAlpha = _canvasGroup->Alpha;
    const float startScale = _panel->LocalScale().x;
    for (float remaining = time; remaining > 0;) {
        remaining -= Time::RealDelta();
        // `remaining` runs down from `time`, so the weight falls towards 0 and the start values
        // fade out. From alpha 0 to 1, a weight of 0.25 gives 1 + 0.25 * (0 - 1) = 0.75.
        const float eased = std::clamp(QuadEaseInOut(remaining, 0, 1, time), 0.0f, 1.0f);
        _canvasGroup->Alpha = targetAlpha + eased * (startAlpha - targetAlpha);
        _panel->SetLocalScale(Vec3(targetScale + eased * (startScale - targetScale)));
        co_await NextFrame();
    }
    // The last frame can take `remaining` below 0, so the targets are set outright instead of
    // relying on the curve's last value.
    _canvasGroup->Alpha = targetAlpha;
    _panel->SetLocalScale(Vec3(targetScale));
    completeCallback();
}

float MonetisationAgeGate::QuadEaseInOut(float t, float b, float c, float d) {
    return Brackenloft::Utils::BKUtils::EaseInOut(t, b, c, d);
}

}  // namespace Avenor::MonetisationManager
