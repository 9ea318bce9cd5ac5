/*
 * Submits a mesh with its node's placement and, for a part of a character, with what it takes from
 * the character renderer above it. That link is made on enabling, so a later change of parent or
 * material does not alter it until the next time.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderQueue.h"

namespace platform {

const AssetPtr<Material>& MeshRenderer::OwnMaterial() {
    // Only the first call clones; later ones return the same copy, so changes to it leave the
    // shared material alone.
    if (!std::exchange(_ownsMaterial, true)) _material = _material ? _material->Clone() : MakeAsset<Material>();
    return _material;
}

void MeshRenderer::SetMaterial(AssetPtr<Material> material) {
    // Setting the material it already has keeps the ownership, which avoids another clone.
    if (material != _material) _ownsMaterial = false;
    _material = std::move(material);
}

Bounds MeshRenderer::WorldBounds() const {
    return (SharedMesh ? SharedMesh->LocalBounds() : Bounds{}).Transformed(GetNode().WorldMatrix());
}

void MeshRenderer::OnEnable() {
    Renderer::OnEnable();
    const Ref<Node> parent = GetNode().Parent();
    // A part with a material of its own stands alone, unless it is itself a character renderer.
    const bool joinsCharacter = !_material || dynamic_cast<CharacterRenderer*>(this);
    _character = parent && joinsCharacter ? parent->GetInParent<CharacterRenderer>() : nullptr;
}

void MeshRenderer::Submit(RenderQueue& queue) {
    if (!SharedMesh) return;
    MeshDraw draw{SharedMesh.Get(), _material.Get(), GetNode().WorldMatrix(), Tint, SortingOrder, Backdrop};
    if (const MeshRenderer* character = _character.Get()) {
        const Material* worn = character->_material.Get();
        const bool locked = worn && worn->GetFloat("_IsLocked") > 0;
        if (!character->Enabled() || (locked && draw.Look && draw.Look->Shader == ShaderKind::Face)) return;
        if (!draw.Look) draw.Look = worn;
        draw.Tint = draw.Tint * character->Tint;
        // Orders add up: a part at 2 on a character at 10 is drawn at 12.
        draw.SortingOrder += character->SortingOrder;
    }
    queue.AddMesh(draw);
}

}  // namespace platform
