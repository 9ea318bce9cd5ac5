/*
 * Remembers the figure's current material, loads the replacement in the background and swaps it
 * in; ending the override puts the remembered one back. The figure is stored only once both it and
 * the settings are found, so after a failed start EndOverride has nothing to restore.
 */
#include "runner/actors/powers/MaterialSwitchActor.h"

#include "app/startup/Services.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "runner/actors/powers/MaterialSwitchCharacterSettings.h"
#include "services/content/AddressablesService.h"

void MaterialSwitchActor::BeginOverride() {
    const Ref<CharacterRenderer> figure = GetInChildren<CharacterRenderer>();
    const AssetPtr<MaterialSwitchCharacterSettings> settings = CharacterSettings.As<MaterialSwitchCharacterSettings>();
    if (!figure || !settings) {
        return Log::Error("{} cannot change its material: no figure, or settings without a material", GetNode().Name());
    }
    _skinnedMeshRenderer = figure;
    _cachedMaterial = _skinnedMeshRenderer->SharedMaterial();
    _load = RunTask(LoadMaterial(settings->MaterialToSwitchTo));
}

Routine MaterialSwitchActor::LoadMaterial(AssetReference reference) {
    const AssetPtr<Material> material = co_await Services::Addressables()->LoadAssetFromReference<Material>(reference);
    if (material) _skinnedMeshRenderer->SetMaterial(material);
}

void MaterialSwitchActor::EndOverride() {
    // Stopped first, so that a load that finishes late cannot bring the power's material back
    // after the restore.
    _load.Stop();
    if (_skinnedMeshRenderer) _skinnedMeshRenderer->SetMaterial(_cachedMaterial);
}
