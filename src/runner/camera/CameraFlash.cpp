#include "runner/camera/CameraFlash.h"

#include "platform/render/Material.h"

namespace {

constexpr int kBurstSize = 64;
// Cream, as the panels are.
const Vec3 kBurstColour{1.0f, 0.965f, 0.89f};
// The middle of the picture, where the hero runs, stays clear; the light gathers towards the edges.
constexpr float kClearRadius = 0.25f;
constexpr float kFullRadius = 1.1f;

uint8_t Byte(float share) {
    return static_cast<uint8_t>(std::lround(share * 255));
}

/// A burst of light from the edges of the screen, stored with its colour already weighted by its alpha as the cover
/// pass blends it.
Bitmap Burst() {
    Bitmap burst(kBurstSize, kBurstSize);
    for (int y = 0; y < kBurstSize; ++y) {
        for (int x = 0; x < kBurstSize; ++x) {
            const Vec2 offset = (Vec2(x, y) + 0.5f) / static_cast<float>(kBurstSize) * 2.0f - 1.0f;
            const float alpha = glm::smoothstep(kClearRadius, kFullRadius, glm::length(offset));
            uint8_t* pixel = burst.Row(y) + x * burst.Channels;
            for (int channel = 0; channel < 3; ++channel) pixel[channel] = Byte(kBurstColour[channel] * alpha);
            pixel[3] = Byte(alpha);
        }
    }
    return burst;
}

}  // namespace

void CameraFlash::OnCreate() {
    FullScreenPass::OnCreate();
    if (PassMaterial) return;
    PassMaterial = MakeAsset<Material>();
    PassMaterial->Shader = ShaderKind::Flash;
    PassMaterial->MainTexture = MakeAsset<Texture>(Burst());
}
