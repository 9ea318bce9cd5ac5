/*
 * Sends pointer events and clicks to their registered handlers, behind one input flag, and runs
 * two timed effects, a press made from code and a pulse. A click arrives through the base's
 * Clicked event, which Activate hooks to ButtonClicked; the down, up, enter and exit handlers are
 * run from the pointer overrides. Clicks are not heard until Setup or Start has run.
 */
#include "ui/BrackenUIButton.h"

#include "app/startup/Services.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "services/audio/SoundManager.h"
#include "services/save/GameData.h"

namespace Brackenloft::UI {
namespace {

constexpr float kAutoPressSeconds = 0.3f;
constexpr float kPulseScale = 1.15f;
constexpr float kPulseSeconds = 0.2f;
// An even count of yoyo passes ends at the scale the pulse began with; an odd one would leave the
// button enlarged.
constexpr int kPulseLoops = 6;
constexpr float kPulseInterval = 4;

}  // namespace

void BrackenUIButton::Handlers::Run(BrackenUIButton& button) const {
    // A handler may destroy the button, and these handlers with it, so the second event is raised
    // only if the reference still holds.
    const Ref<BrackenUIButton> alive = button;
    _withButton.Raise(button);
    if (alive) _noButton.Raise();
}

void BrackenUIButton::Setup() {
    Clear();
    Activate();
    EnableInput();
}

// Unlike `Setup`, this keeps what was done to the button before its first frame.
void BrackenUIButton::Start() {
    Activate();
}

void BrackenUIButton::Activate() {
    // Setup and Start both come here, in either order; the flag keeps the click from being hooked
    // a second time.
    if (!std::exchange(_buttonSetup, true)) Clicked.Add(this, &BrackenUIButton::ButtonClicked);
}

void BrackenUIButton::Clear() {
    EventPressed = EventDown = EventUp = EventEnter = EventExit = {};
}

void BrackenUIButton::EnableInput() {
    _inputEnabled = true;
    Interactable = true;
    Log::Info("Button enabled {}", GetNode().Name());
}

void BrackenUIButton::DisableInput() {
    Log::Info("Button disabled {}", GetNode().Name());
    // Interactable is left alone, so the look stays while the flag turns input away.
    _inputEnabled = false;
}

void BrackenUIButton::ButtonClicked() {
    if (_inputEnabled) RunButtonPressedCallbacks();
}

void BrackenUIButton::OnPointerDown(const PointerEvent& pointer) {
    // With input off, not even the base hears of the press.
    if (!_inputEnabled) return;
    if (Services::Data()) Services::Sound()->UIChannel->Play(Services::Data()->ButtonClickSound());
    // A pulse still running is brought to its end before the handlers and the base act on the
    // press.
    Tween::KillAll(&GetNode(), Finish::Yes);
    RunButtonDownCallbacks();
    Button::OnPointerDown(pointer);
}

// The base always hears of a release or a move, or a button disabled under a finger would stay pressed in.
void BrackenUIButton::OnPointerUp(const PointerEvent& pointer) {
    Button::OnPointerUp(pointer);
    if (_inputEnabled) RunButtonUpCallbacks();
}

void BrackenUIButton::OnPointerEnter(const PointerEvent& pointer) {
    Button::OnPointerEnter(pointer);
    if (_inputEnabled) RunButtonEnterCallbacks();
}

void BrackenUIButton::OnPointerExit(const PointerEvent& pointer) {
    Button::OnPointerExit(pointer);
    if (_inputEnabled) RunButtonExitCallbacks();
}

void BrackenUIButton::AutoPressButton() {
    Interactable = true;
    // This goes past ButtonClicked, so the input flag is not consulted and an override does not
    // run: a toggle button does not flip itself here.
    RunButtonPressedCallbacks();
    if (PressedSprite && HighlightedSprite) Run(ResetSpriteState());
}

Routine BrackenUIButton::ResetSpriteState() {
    GetImage()->Sprite = PressedSprite;
    co_await Seconds(kAutoPressSeconds);
    GetImage()->Sprite = HighlightedSprite;
}

void BrackenUIButton::Pulse(bool repeat, float delay) {
    // Begun in the middle of another pulse, it would end too large.
    _pulse.Kill(Finish::Yes);
    // An animator would fight the pulse for the scale.
    const Ref<Animator> animator = Get<Animator>();
    if (animator) animator->SetEnabled(false);

    const Vec2 scale = GetNode().LocalScale();
    _pulse = Tween::Scale(GetNode(), Vec3(scale * kPulseScale, 1), kPulseSeconds)
                 .Eased(Ease::InOutQuad)
                 .Delay(delay)
                 .Loops(kPulseLoops, Loop::Yoyo)
                 .OnComplete(animator, [animator] { animator->SetEnabled(true); });
    if (repeat) Run(WaitForRepeatPulse(delay));
}

Routine BrackenUIButton::WaitForRepeatPulse(float delay) {
    // The first delay is waited out once: with a delay of 1, pulses begin 1, 5 and 9 seconds after
    // the call.
    co_await Seconds(delay + kPulseInterval);
    Pulse(true, 0);
}

}  // namespace Brackenloft::UI
