#pragma once

#include "platform/core/Runtime.h"

namespace platform {

class Animator;
class CameraBrain;
class CameraTwin;
class ClipPlayer;
class SequencePlayer;
class VirtualCamera;

/// Steps everything that plays, and then the cameras that watch it. Each list is in the order its members joined.
class AnimationSystem final : public System {
public:
    static AnimationSystem& Get() { return Runtime::Get<AnimationSystem>(); }
    AnimationSystem();

    std::vector<Ref<SequencePlayer>> SequencePlayers;
    std::vector<Ref<Animator>> Animators;
    std::vector<Ref<ClipPlayer>> ClipPlayers;
    std::vector<Ref<VirtualCamera>> VirtualCameras;
    std::vector<Ref<CameraBrain>> Brains;
    std::vector<Ref<CameraTwin>> Twins;

    template <class T>
    static void Leave(std::vector<Ref<T>>& list, T* member) {
        std::erase(list, Ref<T>(member));
    }
    /// Puts it last, also if it was in the list before.
    template <class T>
    static void Join(std::vector<Ref<T>>& list, T* member) {
        Leave(list, member);
        list.push_back(member);
    }

private:
    void Animate();
    void PlaceCameras();
};

}  // namespace platform
