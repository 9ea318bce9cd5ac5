#pragma once

#include "app/Game.h"

namespace platform {
class AnimationClip;
class ClipPlayer;
}  // namespace platform

/// An obstacle that pops up when it reaches the scene's show trigger, as if the boss had just dropped it.
class VillainObstacle final : public Component {
public:
    AssetPtr<AnimationClip> AnimationIdle;
    /// It sends "ObstacleShown" when the obstacle lands.
    AssetPtr<AnimationClip> AnimationIn;
    Ref<Node> TargetObject;
    std::vector<AssetReference> AudioClipsToPlayOnShow;

    void ShowObstacle();
    void ObstacleShown();

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnMessage(std::string_view message, std::string_view argument) override;

    Ref<ClipPlayer> _animation;

    PLATFORM_COMPONENT(VillainObstacle, Component, (AnimationIdle, AnimationIn, TargetObject, AudioClipsToPlayOnShow))
};
