#pragma once

#include "app/Game.h"

/// Switches an effect off when its clip sends "Disable".
class DisableFromAnimation final : public Component {
public:
    Ref<Node> ObjectToDisable;

    void RegisterAnimationComplete(Callback<> callback) { _completeCallback = std::move(callback); }
    /// Also returns its node to the parent it had when it was first active.
    void Disable();

private:
    void OnCreate() override { _parent = GetNode().Parent(); }
    void OnMessage(std::string_view message, std::string_view argument) override;

    Ref<Node> _parent;
    Callback<> _completeCallback;

    PLATFORM_COMPONENT(DisableFromAnimation, Component, (ObjectToDisable))
};
