#pragma once

#include "app/Game.h"

/// A box on a tile that reports, once, that the runner has reached it.
class TrackEventTrigger final : public Component {
public:
    using TrackTriggerEvent = Event<>;

    TrackTriggerEvent EventActorEntered;

    /// For a handler that cannot act now: the trigger fires again when it is next entered.
    void KeepArmed() { _armed = true; }
    bool Armed() const { return _armed; }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Collider> _collider;
    bool _armed = true;

    PLATFORM_COMPONENT(TrackEventTrigger, Component, ())
};
