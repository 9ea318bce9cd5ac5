#pragma once

#include "app/Game.h"

namespace platform {
class ParticleSystem;
class Text;
}  // namespace platform

/// The banner that names a location while the hero travels there.
class LocationPrefabEffect : public Component {
public:
    Ref<ParticleSystem> Particles;
    Ref<Text> LocationText;

    void Show(const std::string& cmsKey);
    /// Fades out, and destroys the banner once its particles are gone.
    void Hide();

private:
    void Destroy() { GetNode().Destroy(); }

    PLATFORM_COMPONENT(LocationPrefabEffect, Component, (Particles, LocationText))
};
