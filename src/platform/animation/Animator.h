#pragma once

#include <memory>

#include "platform/animation/StateHook.h"
#include "platform/scene/Component.h"

namespace platform {

class AnimationClip;
class AnimatorController;

/// Runs a controller's states, or a single clip, on its node and the nodes below. It starts afresh each time it is
/// enabled. Parameters need no declaring, and one that no state uses does nothing.
class Animator final : public Component {
public:
    AssetPtr<AnimatorController> Controller;
    /// Played when there is no controller.
    AssetPtr<AnimationClip> Clip;
    float Speed = 1;
    /// Ignores the time scale.
    bool RealTime = false;

    /// It stays set until a state is entered by it.
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1.0f : 0.0f); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetLayerWeight(std::string_view layer, float weight);
    /// The name of the main state it is in.
    std::string_view CurrentState();

    /// Its hook of that type, if a state names one.
    template <class T>
    Ref<T> GetHook() {
        return FindHook(TypeName<T>()).template As<T>();
    }

    /// For the platform: a frame's step.
    void Advance();

private:
    struct Layer;
    struct Machine;

    void OnEnable() override;
    void OnDisable() override;

    Machine& GetMachine();
    AnyRef FindHook(std::string_view type);
    int ChooseState(const Layer& layer, std::vector<std::string>& usedTriggers) const;
    /// These two only note the calls into the game that are due, to be made once the pose is shown.
    void Enter(Layer& layer, int state, std::vector<Callback<>>& calls);
    void StepLayer(Layer& layer, float seconds, std::vector<Callback<>>& calls);
    void ShowPose();

    std::shared_ptr<Machine> _machine;
    std::vector<std::string> _triggers;
    OrderedMap<std::string, float> _floats;

    PLATFORM_COMPONENT(Animator, Component, (Controller, Clip, Speed, RealTime))
};

}  // namespace platform
