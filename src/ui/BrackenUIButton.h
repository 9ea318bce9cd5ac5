#pragma once

#include "app/Game.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Button.h"

namespace Brackenloft::UI {

/// The button of every screen: it clicks, pulses for attention, and can be silenced without changing its look.
/// A handler takes the button or nothing: `button->AddButtonPressedHandler(this, &Popup::Close)`.
class BrackenUIButton : public Button {
public:
    using ButtonCallback = Callback<BrackenUIButton&>;

    /// The handlers of one pointer event. Those that take the button run first.
    class Handlers {
    public:
        void Add(ButtonCallback callback) { _withButton.Add(std::move(callback)); }
        void Add(Callback<> callback) { _noButton.Add(std::move(callback)); }
        template <class F>
        void Add(const AnyRef& owner, F function) {
            Add({owner, std::move(function)});
        }
        void Remove(const ButtonCallback& callback) { _withButton.Remove(callback); }
        void Remove(const Callback<>& callback) { _noButton.Remove(callback); }
        void Run(BrackenUIButton& button) const;

    private:
        Event<BrackenUIButton&> _withButton;
        Event<> _noButton;
    };

    Handlers EventPressed, EventDown, EventUp, EventEnter, EventExit;

    /// Drops all handlers and enables input. Screens do this when they collect their buttons.
    void Setup();
    void Clear();
    void EnableInput();
    void DisableInput();
    /// Whether it reacts to input, which hides the component's own switch of that name.
    bool Enabled() const { return _inputEnabled; }

    template <class F>
    void AddButtonPressedHandler(const AnyRef& owner, F function) {
        EventPressed.Add(owner, std::move(function));
    }
    void AddButtonPressedHandler(Callback<> callback) { EventPressed.Add(std::move(callback)); }
    void AddButtonPressedHandler(ButtonCallback callback) { EventPressed.Add(std::move(callback)); }
    template <class Method>
    void RemoveButtonPressedHandler(const AnyRef& owner, Method method) {
        EventPressed.Remove({owner, method});
    }
    template <class F>
    void AddButtonDownHandler(const AnyRef& owner, F function) {
        EventDown.Add(owner, std::move(function));
    }
    template <class F>
    void AddButtonUpHandler(const AnyRef& owner, F function) {
        EventUp.Add(owner, std::move(function));
    }
    template <class F>
    void AddButtonEnterHandler(const AnyRef& owner, F function) {
        EventEnter.Add(owner, std::move(function));
    }
    template <class F>
    void AddButtonExitHandler(const AnyRef& owner, F function) {
        EventExit.Add(owner, std::move(function));
    }
    void RunButtonPressedCallbacks() { EventPressed.Run(*this); }
    void RunButtonDownCallbacks() { EventDown.Run(*this); }
    void RunButtonUpCallbacks() { EventUp.Run(*this); }
    void RunButtonEnterCallbacks() { EventEnter.Run(*this); }
    void RunButtonExitCallbacks() { EventExit.Run(*this); }

    /// Presses it from code, even while its input is off.
    void AutoPressButton();
    /// Throbs after `delay` seconds, and if asked, every few seconds from then on for as long as it is active.
    void Pulse(bool repeat, float delay);

    void Start() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;
    void OnPointerEnter(const PointerEvent& pointer) override;
    void OnPointerExit(const PointerEvent& pointer) override;

protected:
    virtual void ButtonClicked();

private:
    void Activate();
    Routine ResetSpriteState();
    Routine WaitForRepeatPulse(float delay);

    bool _inputEnabled = true;
    bool _buttonSetup = false;
    Tween _pulse;

    PLATFORM_COMPONENT(BrackenUIButton, Button, ())
};

}  // namespace Brackenloft::UI
