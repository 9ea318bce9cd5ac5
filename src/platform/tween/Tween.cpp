/*
 * Keeps the running tweens in one list, steps them in the `Tweens` phase and hands out weak
 * handles to them. `Launch` fills in a state, lists it and returns a handle, through which the
 * chained setters write into that state before its first step. The list owns a state until it ends
 * or goes into a sequence, which then holds it. Calls on a handle whose state is gone do nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/core/Check.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenState.h"

namespace platform {
namespace {

using StatePtr = std::shared_ptr<TweenState>;

/// Steps the tweens in the order they were started, so that of two on one value the later wins.
class TweenSystem final : public System {
public:
    TweenSystem() { Runtime::On(Phase::Tweens, {this, &TweenSystem::Step}); }

    std::vector<StatePtr> Tweens;

private:
    void Step() {
        // Callbacks may start tweens and so grow the list. The fixed count leaves those for the
        // next step, and `tween` refers to the state itself, not to a slot that a reallocation
        // would move.
        for (size_t i = 0, count = Tweens.size(); i < count; ++i) {
            TweenState& tween = *Tweens[i];
            const float delta = tween.RealTime ? Time::RealDelta() : Time::Delta();
            if (tween.Nested || tween.Paused) continue;
            // While game time stands, only what takes no time can happen.
            if (delta == 0 && tween.TotalSeconds() > 0) continue;
            // A tween made earlier in this frame is still played, at time 0: without a delay it
            // starts and reads its start value now.
            if (tween.Born != Time::Frame()) tween.Elapsed += delta;
            Guarded("a tween", [&] { tween.PlayTo(tween.Elapsed); });
        }
        std::erase_if(Tweens, [](const StatePtr& tween) { return tween->Nested || !tween->Running(); });
    }
};

std::vector<StatePtr>& AllTweens() {
    return Runtime::Get<TweenSystem>().Tweens;
}

std::vector<StatePtr> TweensOn(const AnyRef& target) {
    std::vector<StatePtr> found;
    // `Given` stays empty for a tween that was not made on a node, so an empty target must not get
    // as far as the comparison.
    if (!target) return found;
    const Ref<Component> component = target.As<Component>();
    // A component that drives its node stands for the node, so it also finds tweens that target
    // the node. Another component finds those that target it or were given through it.
    const bool drivesNode = component && component->GetNode().Driver() == component.Get();
    const AnyRef subject = drivesNode ? AnyRef(&component->GetNode()) : target;
    for (const StatePtr& tween : AllTweens()) {
        const bool matches = tween->Target == subject || tween->Target == target || tween->Given == target;
        if (matches && !tween->Nested && tween->Running()) found.push_back(tween);
    }
    return found;
}

void KillState(TweenState& tween, Finish finish) {
    // The largest float lies past the end of a finite tween, so this shows its last loop's end and
    // runs the callbacks still due. `Killed` has to follow, since `PlayTo` does nothing on a
    // killed tween.
    if (finish == Finish::Yes && tween.Loops != Tween::kForever) tween.PlayTo(std::numeric_limits<float>::max());
    tween.Killed = true;
}

template <class Value>
void Configure(const std::weak_ptr<TweenState>& state, Value TweenState::* setting, std::type_identity_t<Value> value) {
    if (const StatePtr tween = state.lock()) (*tween).*setting = std::move(value);
}

// Null for an expired handle, which callers take as nothing to do; a live tween of another kind
// fails the check.
std::shared_ptr<SequenceTween> AsSequence(const std::weak_ptr<TweenState>& state) {
    const StatePtr tween = state.lock();
    const auto sequence = std::dynamic_pointer_cast<SequenceTween>(tween);
    Check(sequence || !tween, "only a sequence takes other tweens");
    return sequence;
}

}  // namespace

Tween Tween::Launch(std::shared_ptr<TweenState> state, const AnyRef& target, float seconds) {
    state->Target = target;
    state->Seconds = std::max(seconds, 0.0f);
    state->Born = Time::Frame();
    Tween tween;
    tween._state = state;
    AllTweens().push_back(std::move(state));
    return tween;
}

Tween Tween::Between(const AnyRef& target, Getter get, Setter set, Vec4 to, float seconds) {
    const auto state = std::make_shared<ValueTween>();
    state->Get = std::move(get);
    state->Set = std::move(set);
    state->To = to;
    return Launch(state, target, seconds);
}

Tween Tween::Sequence(const AnyRef& target) {
    return Launch(std::make_shared<SequenceTween>(), target, 0);
}

Tween Tween::Insert(float at, const Tween& other) const {
    const auto sequence = AsSequence(_state);
    const StatePtr part = other._state.lock();
    if (sequence && part) sequence->Insert(at, part);
    return *this;
}

Tween Tween::Append(const Tween& next) const {
    // After parts of 0.5 and 0.3 seconds, the second starts at 0.5 and the length is 0.8: a `Join`
    // now starts at 0.5, an `Append` at 0.8.
    if (const auto sequence = AsSequence(_state)) sequence->LastStart = sequence->Seconds;
    return Join(next);
}

Tween Tween::Join(const Tween& other) const {
    const auto sequence = AsSequence(_state);
    return sequence ? Insert(sequence->LastStart, other) : *this;
}

Tween Tween::AppendCallback(Callback<> callback) const {
    const auto sequence = AsSequence(_state);
    // The callback hangs on an empty sequence, so it fires when the clock reaches its place and
    // adds nothing to the length.
    return sequence ? Append(Sequence(sequence->Target).OnComplete(std::move(callback))) : *this;
}

Tween Tween::Eased(Ease ease) const {
    Configure(_state, &TweenState::Shape, ease);
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Configure(_state, &TweenState::Delay, std::max(seconds, 0.0f));
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    Configure(_state, &TweenState::Loops, count < 0 ? kForever : count);
    Configure(_state, &TweenState::LoopKind, loop);
    return *this;
}

Tween Tween::RealTime(bool real) const {
    Configure(_state, &TweenState::RealTime, real);
    return *this;
}

Tween Tween::SpeedBased() const {
    Configure(_state, &TweenState::SpeedBased, true);
    return *this;
}

Tween Tween::Relative() const {
    Configure(_state, &TweenState::Relative, true);
    return *this;
}

Tween Tween::WholeTurns() const {
    Configure(_state, &TweenState::WholeTurns, true);
    return *this;
}

Tween Tween::AsAngles() const {
    Configure(_state, &TweenState::Angles, true);
    return *this;
}

Tween Tween::GivenAs(const TweenedNode& node) const {
    Configure(_state, &TweenState::Given, node.Given);
    return *this;
}

Tween Tween::OnStart(Callback<> callback) const {
    Configure(_state, &TweenState::Started, std::move(callback));
    return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
    Configure(_state, &TweenState::Updated, std::move(callback));
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    Configure(_state, &TweenState::Completed, std::move(callback));
    return *this;
}

bool Tween::Running() const {
    const StatePtr tween = _state.lock();
    return tween && tween->Running();
}

void Tween::Kill(Finish finish) const {
    if (const StatePtr tween = _state.lock()) KillState(*tween, finish);
}

void Tween::Pause() const {
    // Only the system's step looks at this flag, so pausing a tween inside a sequence does not
    // hold it; pause the sequence.
    Configure(_state, &TweenState::Paused, true);
}

void Tween::Resume() const {
    Configure(_state, &TweenState::Paused, false);
}

void Tween::KillAll(const AnyRef& target, Finish finish) {
    // `TweensOn` returns a copy, which matters because finishing a tween runs callbacks that may
    // start others and grow the list.
    for (const StatePtr& tween : TweensOn(target)) KillState(*tween, finish);
}

void Tween::PauseAll() {
    for (const StatePtr& tween : AllTweens()) tween->Paused = true;
}

void Tween::ResumeAll() {
    for (const StatePtr& tween : AllTweens()) tween->Paused = false;
}

}  // namespace platform
