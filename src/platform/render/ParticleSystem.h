#pragma once

#include <boost/describe/enum.hpp>

#include "platform/core/Color.h"
#include "platform/core/Random.h"
#include "platform/render/Renderer.h"

namespace platform {

class Sprite;

/// Where particles start and which way they fly: out of a `Sphere`, out of a `Ring` in the node's xy plane, or along
/// the node's +z, give or take `Spread`, from a disc (`Cone`) or a `Box`.
enum class EmitterShape { Sphere, Ring, Cone, Box };
BOOST_DESCRIBE_ENUM(EmitterShape, Sphere, Ring, Cone, Box)

/// Emits small sprites that face the camera. A `Vec2` field is a range, least and most, that each particle draws from.
class ParticleSystem final : public Renderer {
public:
    /// Authored as `Sprite`; without one, particles are plain squares.
    AssetPtr<Sprite> Picture;
    bool Additive = false;
    /// How long it emits.
    float Duration = 1;
    bool Looping = false;
    bool PlayOnEnable = true;
    bool RealTime = false;
    /// Particles stay behind when the node moves.
    bool WorldSpace = false;
    /// Particles a second, and at once at the start of each loop.
    float Rate = 0;
    int Burst = 0;
    int MaxParticles = 300;

    EmitterShape Shape = EmitterShape::Sphere;
    float Radius = 0;
    Vec3 BoxSize{1, 1, 1};
    /// In degrees.
    float Spread = 0;

    Vec2 Lifetime{1, 1};
    Vec2 Speed{1, 1};
    Vec2 Size{0.3f, 0.3f};
    /// The size at the end of its life, as a share of that at the start.
    float EndSize = 1;
    /// Degrees a second. Particles that spin start at any angle.
    Vec2 Spin;
    /// Each particle takes one of these.
    std::vector<Color> Colors;
    /// The shares of its life over which it fades in and out.
    float FadeIn = 0;
    float FadeOut = 0.3f;
    /// Downwards, in units a second squared.
    float Gravity = 0;
    /// How quickly it loses speed, a second.
    float Drag = 0;
    /// A steady wind in the world, such as the passing track.
    Vec3 Drift;
    /// Draws it as a streak this many seconds of its flight long.
    float Stretch = 0;

    // These three also act on the particle systems below its node.
    void Play();
    /// Stops emitting; the particles there are live on.
    void Stop();
    void Clear();

    /// Emitting, or some particles are left.
    bool IsPlaying() const { return _emitting || !_particles.empty(); }
    int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void Submit(RenderQueue& queue) override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Particle {
        Vec3 Position;
        Vec3 Velocity;
        Color Tint;
        float Age = 0;
        float Lifetime = 0;
        float Size = 0;
        float Angle = 0;
        float Spin = 0;
    };

    void Restart();
    void Move(float seconds);
    void EmitFor(float seconds);
    void Emit(int count);
    Ray DrawStart();
    float Draw(Vec2 range) { return _random.Range(range.x, range.y); }

    std::vector<Particle> _particles;
    RandomStream _random;
    bool _emitting = false;
    bool _burstDue = false;
    float _time = 0;
    float _owed = 0;

    PLATFORM_COMPONENT(ParticleSystem, Renderer,
                       (("Sprite", Picture), Additive, Duration, Looping, PlayOnEnable, RealTime, WorldSpace, Rate,
                        Burst, MaxParticles, Shape, Radius, BoxSize, Spread, Lifetime, Speed, Size, EndSize, Spin,
                        Colors, FadeIn, FadeOut, Gravity, Drag, Drift, Stretch))
};

}  // namespace platform
