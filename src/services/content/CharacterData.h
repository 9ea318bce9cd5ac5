#pragma once

#include "services/content/AssetData.h"
#include "services/content/CharacterAudioData.h"

class SuperPower;
namespace platform {
class Sprite;
}

/// Where on the photo a guest appears.
enum class HideoutPhotobombPosition { TopLeft, TopCenter, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, BottomCenter, BottomRight };
BOOST_DESCRIBE_ENUM(HideoutPhotobombPosition, TopLeft, TopCenter, TopRight, MiddleLeft, Middle, MiddleRight, BottomLeft, BottomCenter, BottomRight)

/// A picture of a hero leaning into the hideout's photo.
struct HideoutPhotobombPose {
    AssetReference Pose;
    HideoutPhotobombPosition Position = HideoutPhotobombPosition::TopLeft;

    PLATFORM_RECORD(HideoutPhotobombPose, (Pose, Position))
};

/// The sounds that one language adds to a hero's.
struct LocalisedCharacterAudio {
    std::string Locale;
    AssetPtr<::CharacterAudioData> CharacterAudioData;

    PLATFORM_RECORD(LocalisedCharacterAudio, (Locale, CharacterAudioData))
};

/// The record of a hero.
class CharacterData : public AssetData {
public:
    int CarouselOrder = 0;
    GameCharacter CharacterName = GameCharacter::None;
    /// The template that runs.
    AssetReference Character;
    std::vector<AssetPtr<SuperPower>> Powerups;
    AssetReference PowerupIcon;
    AssetReference MenuCharacter;
    AssetReference HideoutRoom;
    std::string CharacterNameKey;
    AssetReference BossMissionPowerupBackground;
    AssetReference BossMissionPowerupDecoration;
    AssetReference MissionCompleteIcon;
    AssetReference RunCompleteIcon;
    AssetPtr<Sprite> TransitionSprite;
    Color PowerupLightColor;
    Color PowerupDarkColor;
    Color PowerupGlowColor;
    AssetPtr<::CharacterAudioData> CharacterAudioData;
    std::vector<LocalisedCharacterAudio> LocalisedAudioData;
    AssetPtr<::CharacterAudioData> CombinedLocalisedAudioData;
    std::vector<HideoutPhotobombPose> HideoutPhotobombPoses;

    ::AssetType AssetType() const override { return ::AssetType::Character; }
    /// The hero's sounds followed by those of the language that was current at the first call.
    AssetPtr<::CharacterAudioData> GetLocalisedAudioData();

    PLATFORM_ASSET(CharacterData, AssetData, (CarouselOrder, CharacterName, Character, Powerups, PowerupIcon, MenuCharacter, HideoutRoom, CharacterNameKey, BossMissionPowerupBackground, BossMissionPowerupDecoration, MissionCompleteIcon, RunCompleteIcon, TransitionSprite, PowerupLightColor, PowerupDarkColor, PowerupGlowColor, CharacterAudioData, LocalisedAudioData, HideoutPhotobombPoses))
};
