/*
 * Plays a controller's states layer by layer and puts the mixed result on the nodes through a
 * Puppet. In a frame, Advance lets each layer choose and enter a state, moves its clocks on, shows
 * one pose for all layers, and only then makes the collected calls to hooks and clip events. The
 * Machine holds all that is needed for playing; it is built on first use and kept when the
 * animator is disabled.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Puppet.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

constexpr int kNoState = -1;

int IndexOf(const AnimatorStates& states, const std::string& name) {
    const auto found = std::ranges::find(states, name, &AnimatorStates::Entry::first);
    return found == states.end() ? kNoState : static_cast<int>(found - states.begin());
}

bool Has(const std::vector<std::string>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// The playing state of one layer. Name and States point into the controller, which Machine::Source
// holds. The first three fields are the ones that OnDisable carries over.
struct Animator::Layer {
    std::string_view Name;
    const AnimatorStates* States = nullptr;
    float Weight = 1;
    int Current = 0;
    /// Of the clip, and of the fade into the state.
    float Elapsed = 0;
    float Faded = 0;
    // Set until the first step in a state, so that events at time 0 are sent too.
    bool Fresh = true;
    Puppet::Pose Shown;
    /// The pose at the last change of state; empty when there is nothing to fade from.
    Puppet::Pose Left;

    const std::string& StateName() const { return States->Entries[Current].first; }
    const AnimatorState& State() const { return States->Entries[Current].second; }
};

// Clips are bound once each, whatever number of states use them, and hooks are kept by type name,
// so states that name the same type share one object.
struct Animator::Machine {
    AssetPtr<AnimatorController> Source;
    Puppet Figure;
    Puppet::Pose Pose;
    std::vector<Layer> Layers;
    OrderedMap<const AnimationClip*, int> Bound;
    OrderedMap<std::string, std::unique_ptr<Object>> Hooks;

    void AddLayer(Node& root, std::string_view name, const AnimatorStates& states, float weight) {
        // A layer without states is dropped, so index 0 is valid in each layer that exists.
        if (states.empty()) return;
        Layers.push_back({name, &states, weight});
        for (const auto& [stateName, state] : states) {
            AddClip(root, state.Clip.Get());
            for (const auto& [parameter, clip] : state.Blend) AddClip(root, clip.Get());
            // The type is used unchecked, because AnimatorController::OnLoaded clears hook names
            // that cannot be created.
            if (!state.Hook.empty()) Hooks[state.Hook].reset(TypeInfo::Find(state.Hook)->CreateObject());
        }
    }
    void AddClip(Node& root, const AnimationClip* clip) {
        if (clip && !Bound.Contains(clip)) Bound[clip] = Figure.Bind(root, clip->Tracks);
    }
    void Sample(const AnimationClip* clip, float elapsed, float weight, Puppet::Pose& pose) const {
        // Each clip of a state or its Blend went through AddClip, so the lookup finds it. A weight
        // of 0 or less leaves the pose as it is.
        if (clip && weight > 0) Figure.Sample(*Bound.Find(clip), clip->TimeAfter(elapsed), weight, pose);
    }
};

// Builds the machine once; a Controller or Clip assigned later is not picked up. A lone clip is
// wrapped in a controller with a single state named after it, so the rest of the code knows only
// controllers.
Animator::Machine& Animator::GetMachine() {
    if (_machine) return *_machine;
    _machine = std::make_shared<Machine>();
    _machine->Source = Controller ? Controller : MakeAsset<AnimatorController>();
    if (!Controller && Clip) _machine->Source->States[Clip->AssetName()].Clip = Clip;
    _machine->AddLayer(GetNode(), "", _machine->Source->States, 1);
    for (const auto& [name, layer] : _machine->Source->Layers) {
        _machine->AddLayer(GetNode(), name, layer.States, layer.Weight);
    }
    return *_machine;
}

void Animator::OnEnable() {
    AnimationSystem::Join(AnimationSystem::Get().Animators, this);
}

void Animator::OnDisable() {
    AnimationSystem::Leave(AnimationSystem::Get().Animators, this);
    _triggers.clear();
    if (!_machine) return;
    // Back to the first state with clocks and poses cleared, while the layer weight stays. Floats
    // stay too, but triggers are dropped.
    for (Layer& layer : _machine->Layers) layer = {layer.Name, layer.States, layer.Weight};
}

void Animator::SetTrigger(std::string_view name) {
    // An empty name is refused because the state made for a lone clip has an empty trigger, which
    // it would match.
    if (!name.empty() && !Has(_triggers, name)) _triggers.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
    std::erase(_triggers, name);
}

void Animator::SetFloat(std::string_view name, float value) {
    _floats[std::string(name)] = value;
}

// A float that was never set reads as 0, so a While or Blend that names it counts as off.
float Animator::GetFloat(std::string_view name) const {
    const auto found = std::ranges::find_if(_floats, [name](const auto& entry) { return entry.first == name; });
    return found == _floats.end() ? 0 : found->second;
}

void Animator::SetLayerWeight(std::string_view name, float weight) {
    for (Layer& layer : GetMachine().Layers) {
        if (layer.Name == name) layer.Weight = Clamp01(weight);
    }
}

std::string_view Animator::CurrentState() {
    const Machine& machine = GetMachine();
    return machine.Layers.empty() ? std::string_view() : machine.Layers.front().StateName();
}

AnyRef Animator::FindHook(std::string_view type) {
    const auto* hook = GetMachine().Hooks.Find(std::string(type));
    return hook ? hook->get() : nullptr;
}

void Animator::Advance() {
    if (!ActiveAndEnabled()) return;
    // Called for its effect: it makes sure that _machine exists before it is copied.
    GetMachine();
    // Events and hooks may disable the animator, or destroy it.
    const std::shared_ptr<Machine> machine = _machine;
    const Ref<Animator> self = this;
    const float seconds = (RealTime ? Time::RealDelta() : Time::Delta()) * Speed;

    std::vector<Callback<>> calls;
    std::vector<std::string> usedTriggers;
    for (Layer& layer : machine->Layers) {
        // A trigger waits while the animator is stopped.
        Enter(layer, Speed > 0 ? ChooseState(layer, usedTriggers) : kNoState, calls);
        StepLayer(layer, seconds, calls);
    }
    // Triggers are cleared after all layers have chosen, so one trigger can move several layers in
    // the same frame.
    for (const std::string& trigger : usedTriggers) ResetTrigger(trigger);
    ShowPose();
    for (const Callback<>& call : calls) {
        if (self) call();
    }
}

// Goes through the states in authored order and returns the first that may be entered; only when
// there is none does the current state's Next count. The result is an index into the layer's
// states, or kNoState to stay.
int Animator::ChooseState(const Layer& layer, std::vector<std::string>& usedTriggers) const {
    const AnimatorState& current = layer.State();
    for (int i = 0; i < static_cast<int>(layer.States->size()); ++i) {
        const AnimatorState& state = layer.States->Entries[i].second;
        if (!state.From.empty() && !Has(state.From, layer.StateName())) continue;
        if (i != layer.Current && !state.While.empty() && GetFloat(state.While) != 0) return i;
        if (!Has(_triggers, state.Trigger)) continue;
        usedTriggers.push_back(state.Trigger);
        // The current state is restarted by its own trigger unless its clip loops. In that case
        // the trigger is used up, the clip runs on, and the search continues with the later
        // states.
        if (i != layer.Current || !state.Clip || !state.Clip->Loop) return i;
    }
    if (current.Next.empty()) return kNoState;
    // Without a While, the state ends when its clip has run through once, even a looping one,
    // since Elapsed is not wrapped; with no clip it ends at once. For Length 1 and Elapsed 1.02 it
    // moves on to Next.
    const bool over =
        current.While.empty() ? !current.Clip || layer.Elapsed >= current.Clip->Length : GetFloat(current.While) == 0;
    return over ? IndexOf(*layer.States, current.Next) : kNoState;
}

void Animator::Enter(Layer& layer, int state, std::vector<Callback<>>& calls) {
    if (state == kNoState) return;
    // Must come before Current changes, as it is the state being left whose hook is told.
    if (const AnyRef hook = FindHook(layer.State().Hook)) calls.emplace_back(hook, &StateHook::OnStateExit);
    layer.Current = state;
    layer.Elapsed = 0;
    layer.Faded = 0;
    layer.Fresh = true;
    // Shown may itself be halfway through a fade, so a fade that is cut short goes on from what
    // was last seen.
    layer.Left = layer.Shown;
}

void Animator::StepLayer(Layer& layer, float seconds, std::vector<Callback<>>& calls) {
    const AnimatorState& state = layer.State();
    // Cues::Send leaves out the lower bound, so -1 lets a cue at 0 through on the first step.
    const float from = std::exchange(layer.Fresh, false) ? -1 : layer.Elapsed;
    // The state's speed moves the clip but not the fade: at Speed 2, a step of 0.1 adds 0.2 to
    // Elapsed and 0.1 to Faded.
    layer.Elapsed += seconds * state.Speed;
    layer.Faded += seconds;
    if (!state.Clip || state.Clip->Events.All.empty() || layer.Weight == 0) return;
    // Clip and times are copied, because an earlier call may disable the animator and reset the
    // layer before this one runs.
    calls.emplace_back(this, [this, clip = state.Clip, from, to = layer.Elapsed] { clip->SendEvents(GetNode(), from, to); });
}

void Animator::ShowPose() {
    const std::shared_ptr<Machine> machine = _machine;
    machine->Pose = machine->Figure.Rest();
    for (Layer& layer : machine->Layers) {
        if (layer.Weight == 0) continue;
        const AnimatorState& state = layer.State();
        // Each layer starts from the pose of the layers below, so whatever its clips do not drive
        // shows through.
        layer.Shown = machine->Pose;
        machine->Sample(state.Clip.Get(), layer.Elapsed, 1, layer.Shown);
        for (const auto& [parameter, clip] : state.Blend) {
            machine->Sample(clip.Get(), layer.Elapsed, GetFloat(parameter), layer.Shown);
        }
        // With Fade 0.1 and Faded 0.025, the old pose still weighs 0.75. A Fade of 0 never passes
        // the test, which also avoids dividing by it.
        if (!layer.Left.empty() && layer.Faded < state.Fade) {
            machine->Figure.Blend(layer.Shown, layer.Left, 1 - layer.Faded / state.Fade);
        }
        machine->Figure.Blend(machine->Pose, layer.Shown, layer.Weight);
    }
    machine->Figure.Apply(machine->Pose);
}

}  // namespace platform
