#pragma once

#include "runner/actors/CharacterSettings.h"

/// The settings of a superpower that changes what the hero is made of.
class MaterialSwitchCharacterSettings final : public CharacterSettings {
public:
    AssetReference MaterialToSwitchTo;

    PLATFORM_ASSET(MaterialSwitchCharacterSettings, CharacterSettings, (MaterialToSwitchTo))
};
