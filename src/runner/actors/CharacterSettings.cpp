/*
 * Overwrite keeps the settings to return to and gives back this asset in their place; Unload
 * returns them and clears the flag.
 */
#include "runner/actors/CharacterSettings.h"

AssetPtr<CharacterSettings> CharacterSettings::Overwrite(AssetPtr<ICharacterSettings> settings) {
    characterSettings = std::move(settings);
    _overwritten = true;
    Log::Info("character settings {}", characterSettings ? characterSettings->AssetName() : "");
    return this;
}

AssetPtr<ICharacterSettings> CharacterSettings::Unload() {
    _overwritten = false;
    return characterSettings;
}
