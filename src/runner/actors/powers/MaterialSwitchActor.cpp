#include "runner/actors/powers/MaterialSwitchActor.h"

#include "app/startup/Services.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "runner/actors/powers/MaterialSwitchCharacterSettings.h"
#include "services/content/AddressablesService.h"

void MaterialSwitchActor::BeginOverride() {
    _skinnedMeshRenderer = GetInChildren<CharacterRenderer>();
    _cachedMaterial = _skinnedMeshRenderer->SharedMaterial();
    _load = RunTask(LoadMaterial());
}

Routine MaterialSwitchActor::LoadMaterial() {
    const AssetReference reference = CharacterSettings.As<MaterialSwitchCharacterSettings>()->MaterialToSwitchTo;
    const AssetPtr<Material> material = co_await Services::Addressables()->LoadAssetFromReference<Material>(reference);
    if (material) _skinnedMeshRenderer->SetMaterial(material);
}

void MaterialSwitchActor::EndOverride() {
    _load.Stop();
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetMaterial(_cachedMaterial);
}
