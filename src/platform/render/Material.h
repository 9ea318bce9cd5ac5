#pragma once

#include <boost/describe/enum.hpp>

#include "platform/render/ShaderValues.h"
#include "platform/render/Texture.h"

namespace platform {

/// `Toon` is lit in two tones; it reads "_IsLocked" and "_OverlayTexture". `Unlit` is flat. `Face` shows two cells of
/// an 8 by 8 sheet over each other, picked by "_EyeOffset" and "_MouthOffset", the eyes moved by "_PupilX" and
/// "_PupilY". `Flash` is for a full-screen pass: it lightens the picture by "_ScreenFlashAmount".
enum class ShaderKind { Toon, Unlit, Face, Flash };
BOOST_DESCRIBE_ENUM(ShaderKind, Toon, Unlit, Face, Flash)

enum class BlendMode { Opaque, Alpha, Additive };
BOOST_DESCRIBE_ENUM(BlendMode, Opaque, Alpha, Additive)

/// How a mesh is drawn.
class Material final : public Asset, public ShaderValues {
public:
    ShaderKind Shader = ShaderKind::Toon;
    BlendMode Blend = BlendMode::Opaque;
    Color Tint;
    AssetPtr<Texture> MainTexture;
    /// How often the texture repeats across the mesh.
    Vec2 Tiling{1, 1};
    bool TwoSided = false;
    /// Lights up with the global "_PowerupBlend".
    bool PowerGlow = false;
    /// Sinks out of sight once it lies behind the global "_PassedZ", while the global "_UseDither" is set.
    bool SinksOncePassed = false;

    AssetPtr<Material> Clone() const;
    /// "_OverlayTexture" takes the place of the main texture and of the mesh's colours; "_MainTex" is the main texture.
    void SetTexture(std::string_view name, AssetPtr<Texture> texture);
    AssetPtr<Texture> GetTexture(std::string_view name) const;

    /// The texture that is drawn, or null.
    Texture* ShownTexture() const { return _overlay ? _overlay.Get() : MainTexture.Get(); }
    bool HidesVertexColors() const { return static_cast<bool>(_overlay); }
    /// A face is always cut out by its alpha.
    BlendMode EffectiveBlend() const { return Shader == ShaderKind::Face ? BlendMode::Alpha : Blend; }

private:
    AssetPtr<Texture> _overlay;

    PLATFORM_ASSET(Material, Asset, (Shader, Blend, Tint, MainTexture, Tiling, TwoSided, PowerGlow, SinksOncePassed))
};

}  // namespace platform
