#pragma once

#include "app/Game.h"

namespace platform {
class CanvasGroup;
class InputField;
class Text;
}  // namespace platform

namespace Brackenloft::UI {
class BrackenUIButton;
}

namespace Avenor::MonetisationManager {

/// Asks a grown-up for a year of birth, and answers through one of two callbacks: complete for an adult's year,
/// close for any other year or a dismissal. Its owner closes it.
class MonetisationAgeGate : public Component {
public:
    static constexpr int AGE_OF_CONSENT = 23;
    /// The most years between the year of birth and this year that still complete.
    static constexpr int MAX_AGE_OF_CONSENT = 145;

    void SetCallbacks(Callback<> closeCallback, Callback<> completeCallback);
    void Show();
    void EnableInputs();
    void HandleClosePressed();
    void HandleOkPressed();
    /// A year that does not read is ignored.
    void HandleTextInputCompleted(const std::string& input);
    void Close();
    /// Eases the gate's alpha and the panel's scale, then sets them to the targets and calls `completeCallback`.
    Routine AnimateTo(float targetAlpha, float targetScale, float time, Callback<> completeCallback);
    static float QuadEaseInOut(float t, float b, float c, float d);

private:
    void OnCreate() override;
    void DestroySelf() { GetNode().Destroy(); }

    Ref<CanvasGroup> _canvasGroup;
    Ref<BrackenUIButton> _closeButton;
    Ref<BrackenUIButton> _okButton;
    Ref<InputField> _yearInputField;
    Ref<Node> _panel;
    Ref<Text> _bodyText;
    Ref<BrackenUIButton> _overlayButton;
    Callback<> _closeCallback;
    Callback<> _completeCallback;

    PLATFORM_COMPONENT(MonetisationAgeGate, Component, ())
};

}  // namespace Avenor::MonetisationManager
