/*
 * Collects the particle systems below its node once and starts them all from empty, on creation
 * and again at each Play.
 */
#include "runner/effects/Confetti.h"

#include "platform/render/ParticleSystem.h"

namespace {

constexpr float kKillLead = 1.5f;

}  // namespace

void Confetti::OnCreate() {
    _particles = GetAllInChildren<ParticleSystem>();
    Play();
}

void Confetti::Play() {
    Stop();
    for (const Ref<ParticleSystem>& particles : _particles) particles->Play();
    // The first system alone sets the time: with a Duration of 5, the node goes after 5 - 1.5 =
    // 3.5 seconds.
    if (AutoKill && !_particles.empty()) CallAfter(_particles.front()->Duration - kKillLead, &Confetti::Kill);
}

void Confetti::Stop() {
    for (const Ref<ParticleSystem>& particles : _particles) {
        particles->Clear();
        particles->Stop();
    }
}
