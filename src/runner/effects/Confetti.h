#pragma once

#include "app/Game.h"

namespace platform {
class ParticleSystem;
}

/// A shower of confetti that starts by itself.
class Confetti final : public Component {
public:
    /// It destroys itself shortly before its first particle system ends.
    bool AutoKill = true;

    void Play();
    void Stop();
    void Kill() { GetNode().Destroy(); }

private:
    void OnCreate() override;

    std::vector<Ref<ParticleSystem>> _particles;

    PLATFORM_COMPONENT(Confetti, Component, (AutoKill))
};
