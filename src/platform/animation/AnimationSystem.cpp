/*
 * Runs the animation step in two phases of a frame. Animate advances whatever writes poses, and
 * PlaceCameras then picks a leading virtual camera and passes it to the brains and the twins.
 * Components enter and leave the public lists through Join and Leave, also in the middle of a
 * step.
 */
#include "platform/animation/AnimationSystem.h"

#include "platform/animation/Animator.h"
#include "platform/animation/CameraTwin.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/core/Check.h"

namespace platform {
namespace {

/// Members may join and leave meanwhile. Those that join are stepped too, so that nothing shows unposed for a frame.
template <class T>
void StepAll(std::vector<Ref<T>>& list, void (T::*step)()) {
    const auto run = [step](const Ref<T>& member) {
        if (member) Guarded("an animation", [&] { ((*member).*step)(); });
    };
    std::erase_if(list, [](const Ref<T>& member) { return !member; });
    // Walking a copy keeps the loop valid when a step changes the list. A member that joins again
    // only moves to the end; it is found in the copy and so is not stepped twice.
    const std::vector<Ref<T>> before = list;
    for (const Ref<T>& member : before) run(member);
    if (list == before) return;
    for (const Ref<T>& member : std::vector(list)) {
        if (std::ranges::find(before, member) == before.end()) run(member);
    }
}

}  // namespace

AnimationSystem::AnimationSystem() {
    Runtime::On(Phase::Animation, {this, &AnimationSystem::Animate});
    Runtime::On(Phase::Cameras, {this, &AnimationSystem::PlaceCameras});
}

void AnimationSystem::Animate() {
    StepAll(SequencePlayers, &SequencePlayer::Advance);
    StepAll(Animators, &Animator::Advance);
    StepAll(ClipPlayers, &ClipPlayer::Advance);
    StepAll(SequencePlayers, &SequencePlayer::ShowPose);
}

void AnimationSystem::PlaceCameras() {
    Ref<VirtualCamera> leader;
    for (const Ref<VirtualCamera>& camera : VirtualCameras) {
        camera->Advance();
        // At equal priority the camera that joined later wins.
        if (!leader || camera->Priority() >= leader->Priority()) leader = camera;
    }
    if (!leader || Brains.empty()) return;
    for (const Ref<CameraBrain>& brain : Brains) brain->Advance(leader);
    // Twins copy the first brain's shot, so the brains have to advance before them.
    for (const Ref<CameraTwin>& twin : Twins) twin->Follow(*Brains.front());
}

}  // namespace platform
