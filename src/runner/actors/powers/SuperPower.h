#pragma once

#include "services/content/GameCharacter.h"

namespace platform {
class Sequence;
}

class BaseGameSettings;
class CharacterSettings;

/// What a superpower does at one upgrade level.
struct SuperPowerSettings {
    AssetPtr<BaseGameSettings> GameSettings;
    AssetPtr<::CharacterSettings> CharacterSettings;
    /// The kind of actor that takes over while the power lasts; empty for none.
    std::string ComponentToAttachToActor;
    /// Seconds; for a teleport also the distance and the score it adds.
    float SuperPowerValue = 0;
    /// The stars that this level costs.
    int Price = 0;

    PLATFORM_RECORD(SuperPowerSettings,
                    (GameSettings, CharacterSettings, ComponentToAttachToActor, SuperPowerValue, Price))
};

/// A timed change to the running hero, which the player can upgrade.
class SuperPower final : public Asset {
public:
    std::string PowerupName;
    AssetReference InGameSuperPowerIcon;
    AssetReference MenuPowerupIcon;
    AssetReference ValueIcon;
    AssetPtr<Sequence> SuperPowerTransitionTimeline;
    /// One sound for each sound signal of that sequence.
    std::vector<AssetReference> SuperPowerSequenceVFX;
    bool BlockMissionComplete = false;
    AssetReference PowerupVFX;
    /// The name of a float of the animator, which is held at `CharacterSuperPowerBlend`.
    std::string CharacterAnimationBool;
    float CharacterSuperPowerBlend = 0;
    std::string CharacterAnimationTrigger;
    std::vector<SuperPowerSettings> SettingsPerLevel;

    /// The settings of the level that the hero has bought.
    const SuperPowerSettings& GetCurrentSettings(GameCharacter character) const;

    PLATFORM_ASSET(SuperPower, Asset,
                   (PowerupName, InGameSuperPowerIcon, MenuPowerupIcon, ValueIcon, SuperPowerTransitionTimeline,
                    SuperPowerSequenceVFX, BlockMissionComplete, PowerupVFX, CharacterAnimationBool,
                    CharacterSuperPowerBlend, CharacterAnimationTrigger, SettingsPerLevel))
};
