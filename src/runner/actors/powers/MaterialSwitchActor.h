#pragma once

#include "runner/actors/BaseActor.h"

namespace platform {
class CharacterRenderer;
class Material;
}  // namespace platform

/// The hero while a superpower shows it in another material.
class MaterialSwitchActor final : public BaseActor {
public:
    void BeginOverride() override;
    void EndOverride() override;

private:
    Routine LoadMaterial(AssetReference reference);

    Ref<CharacterRenderer> _skinnedMeshRenderer;
    AssetPtr<Material> _cachedMaterial;
    RoutineHandle _load;

    PLATFORM_COMPONENT(MaterialSwitchActor, BaseActor, ())
};
