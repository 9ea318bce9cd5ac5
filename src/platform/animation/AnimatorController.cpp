/*
 * Completes and checks a controller's states once it is loaded, for the main states and those of
 * each layer. Wrong state names are only reported, while wrong hook names are also cleared.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/animation/StateHook.h"
#include "platform/content/ContentCheck.h"

namespace platform {
namespace {

void Complete(AnimatorStates& states) {
    const auto expectState = [&](const std::string& name) {
        if (!states.Contains(name)) ReportContentProblem(name, "there is no state '" + name + "'");
    };
    for (auto& [name, state] : states) {
        // ChooseState compares triggers only, so this is what makes SetTrigger with a state's name
        // enter it.
        if (state.Trigger.empty()) state.Trigger = name;
        if (!state.Next.empty()) expectState(state.Next);
        for (const std::string& from : state.From) expectState(from);

        if (state.Hook.empty()) continue;
        const TypeInfo* hook = TypeInfo::Find(state.Hook);
        if (hook && hook->Create && hook->IsA(StateHook::StaticTypeInfo())) continue;
        ReportContentProblem(state.Hook, "'" + state.Hook + "' is no state hook");
        // Animator creates hooks without a check, so a name left here has to be a type it can
        // create.
        state.Hook.clear();
    }
}

}  // namespace

void AnimatorController::OnLoaded() {
    Complete(States);
    for (auto& [name, layer] : Layers) Complete(layer.States);
}

}  // namespace platform
