#pragma once

#include "platform/core/Color.h"
#include "platform/render/Renderer.h"

namespace platform {

class CharacterRenderer;
class Material;
class Mesh;

/// Draws a mesh at its node. Without a material it wears that of the character it is part of, or plain toon shading.
class MeshRenderer : public Renderer {
public:
    /// Authored as `Mesh`.
    AssetPtr<Mesh> SharedMesh;
    /// Multiplies the material's tint; alpha below 1 makes any mesh see-through.
    Color Tint;

    /// The material as it was given, which others may wear too; may be empty.
    const AssetPtr<Material>& SharedMaterial() const { return _material; }
    /// A material that only this renderer wears, copied from the shared one on first use.
    const AssetPtr<Material>& OwnMaterial();
    void SetMaterial(AssetPtr<Material> material);

    Bounds WorldBounds() const;

    void Submit(RenderQueue& queue) override;
    void OnEnable() override;

private:
    AssetPtr<Material> _material;
    bool _ownsMaterial = false;
    Ref<CharacterRenderer> _character;

    PLATFORM_COMPONENT(MeshRenderer, Renderer, (("Mesh", SharedMesh), ("Material", _material), Tint))
};

}  // namespace platform
