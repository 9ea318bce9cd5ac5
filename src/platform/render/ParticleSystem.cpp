/*
 * Simulates short-lived particles and hands them to the render queue as quads that face the
 * camera. Each update moves and ages the living particles before it emits new ones, so a newborn
 * stays at its start until the next update. A restart only arms the emission; the burst waits for
 * that update. Moving, emitting and submitting must agree on whether particles are kept in the
 * node's space or the world's.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/Time.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Sprite.h"

namespace platform {
namespace {

/// Particles draw from streams of their own, so that an effect never changes how a seeded run goes.
struct ParticleSeeds : System {
    RandomStream Stream;
};

}  // namespace

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (PlayOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _emitting = false;
    _particles.clear();
}

void ParticleSystem::Play() {
    for (const Ref<ParticleSystem>& each : GetAllInChildren<ParticleSystem>()) {
        // A loop that is still emitting runs on undisturbed; a one-shot starts over even midway,
        // its earlier particles living on beside the new.
        if (!each->_emitting || !each->Looping) each->Restart();
    }
}

void ParticleSystem::Stop() {
    for (const Ref<ParticleSystem>& each : GetAllInChildren<ParticleSystem>()) each->_emitting = false;
}

void ParticleSystem::Clear() {
    for (const Ref<ParticleSystem>& each : GetAllInChildren<ParticleSystem>()) each->_particles.clear();
}

void ParticleSystem::Restart() {
    _random = RandomStream(Runtime::Get<ParticleSeeds>().Stream.Next());
    _emitting = _burstDue = true;
    _time = _owed = 0;
}

void ParticleSystem::LateUpdate() {
    const float seconds = RealTime ? Time::RealDelta() : Time::Delta();
    Move(seconds);
    if (_emitting) EmitFor(seconds);
}

void ParticleSystem::Move(float seconds) {
    if (_particles.empty()) return;
    // Gravity and wind are given in the world, so for particles kept in the node's space the
    // inverse of its rotation turns them back.
    const Quat fromWorld = WorldSpace ? Quat() : glm::conjugate(GetNode().Rotation());
    const Vec3 fall = fromWorld * kUp * (-Gravity * seconds), wind = fromWorld * Drift;
    // Exponential decay loses the same share of speed over a second at any frame rate. The wind is
    // kept out of the velocity, so drag doesn't wear it down.
    const float keptSpeed = std::exp(-Drag * seconds);
    for (Particle& particle : _particles) {
        particle.Age += seconds;
        particle.Velocity = particle.Velocity * keptSpeed + fall;
        particle.Position += (particle.Velocity + wind) * seconds;
        particle.Angle += particle.Spin * seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.Age >= particle.Lifetime; });
}

void ParticleSystem::EmitFor(float seconds) {
    if (std::exchange(_burstDue, false)) Emit(Burst);
    // The fraction left over waits for later frames: at Rate 10 and 0.04 seconds a frame, 0.4 is
    // owed, then 0.8, then 1.2, which emits one and keeps 0.2.
    _owed += Rate * seconds;
    const int due = FloorToInt(_owed);
    _owed -= due;
    Emit(due);

    _time += seconds;
    if (_time < Duration) return;
    _time = 0;
    _emitting = _burstDue = Looping;
}

void ParticleSystem::Emit(int count) {
    // What exceeds the cap is dropped, not owed for later.
    for (count = std::min(count, MaxParticles - ParticleCount()); count > 0; --count) {
        Ray start = DrawStart();
        if (WorldSpace) start = {GetNode().TransformPoint(start.Origin), GetNode().Rotation() * start.Direction};
        Particle& particle = _particles.emplace_back();
        particle.Position = start.Origin;
        particle.Velocity = start.Direction * Draw(Speed);
        // Above zero, because Submit divides by it.
        particle.Lifetime = std::max(Draw(Lifetime), 0.001f);
        particle.Size = Draw(Size);
        particle.Spin = glm::radians(Draw(Spin));
        if (Spin != Vec2(0)) particle.Angle = Draw({0, 2 * kPi});
        if (!Colors.empty()) particle.Tint = Colors[_random.Range(0, static_cast<int>(Colors.size()))];
    }
}

Ray ParticleSystem::DrawStart() {
    const float turn = Draw({0, 2 * kPi});
    const Vec3 outwards(std::cos(turn), std::sin(turn), 0);
    // Drawing the forward part evenly, not the angle, spreads directions evenly over the sphere; a
    // Spread of 60 degrees draws it from 0.5 to 1.
    const auto tilted = [&](float forwards) { return outwards * std::sqrt(1 - forwards * forwards) + kForward * forwards; };
    if (Shape == EmitterShape::Ring) return {outwards * Radius, outwards};
    if (Shape == EmitterShape::Sphere) {
        const Vec3 direction = tilted(Draw({-1, 1}));
        return {direction * Radius, direction};
    }
    const Vec3 direction = tilted(Draw({std::cos(glm::radians(Spread)), 1}));
    // The root spreads starts evenly over the disc: a draw of 0.25 gives half the radius, which
    // encloses a quarter of the area.
    if (Shape == EmitterShape::Cone) return {outwards * Radius * std::sqrt(_random.Value()), direction};
    return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * BoxSize, direction};
}

void ParticleSystem::Submit(RenderQueue& queue) {
    Texture* texture = Picture ? Picture->GetTexture() : nullptr;
    if (_particles.empty() || (Picture && !texture)) return;
    DrawList& list = queue.AddDrawList(SortingOrder, GetNode().Position());
    list.SetStyle({Additive, !Backdrop, Backdrop});

    const Mat4 toWorld = WorldSpace ? Mat4(1) : GetNode().WorldMatrix();
    const float scale = glm::length(Vec3(toWorld[0]));
    const float aspect = Picture ? Picture->Size.x / Picture->Size.y : 1;
    for (const Particle& particle : _particles) {
        const float life = particle.Age / particle.Lifetime;
        Vec2 size = Vec2(aspect, 1) * particle.Size * Lerp(1.0f, EndSize, life) * scale;
        float angle = particle.Angle;
        if (Stretch > 0) {
            const Vec3 flight = (Vec3(toWorld * Vec4(particle.Velocity, 0)) + Drift) * Stretch;
            // Flight towards or away from the camera adds no length; 5 units a second straight
            // across the view with a Stretch of 0.1 adds 0.5.
            const Vec2 seen(glm::dot(flight, queue.ViewRight()), glm::dot(flight, queue.ViewUp()));
            angle = std::atan2(seen.y, seen.x);
            size.x += glm::length(seen);
        }
        Color tint = particle.Tint;
        if (FadeIn > 0) tint.a *= Clamp01(life / FadeIn);
        // With a FadeOut of 0.3, a particle at 0.85 of its life has 0.15 left and shows at half
        // its alpha.
        if (FadeOut > 0) tint.a *= Clamp01((1 - life) / FadeOut);

        const Vec3 right = queue.ViewRight() * std::cos(angle) + queue.ViewUp() * std::sin(angle);
        const Vec3 up = queue.ViewUp() * std::cos(angle) - queue.ViewRight() * std::sin(angle);
        const Mat4 plane(Vec4(right, 0), Vec4(up, 0), Vec4(0), toWorld * Vec4(particle.Position, 1));
        list.AddQuad(texture, DrawList::Quad(plane, Rect::FromCorners(-size / 2.0f, size / 2.0f),
                                             Picture ? Picture->Uv : Rect{}, tint));
    }
}

}  // namespace platform
