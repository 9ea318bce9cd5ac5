#pragma once

#include "app/Game.h"

class BaseActor;
class CharacterAudioData;
class CharacterData;
namespace platform {
class AudioClip;
}

/// Gives a run its music and sound effects. It acts only when it is called, or when the running actor does something.
class GameAudio : public Component {
public:
    /// The hero's sounds, or for a while a vehicle's.
    void Setup(AssetPtr<CharacterAudioData> characterAudioData);
    void RegisterActor(Ref<BaseActor> actor);
    void UnRegisterActor(Ref<BaseActor> actor);
    /// Loads the short clips that a run of `hero` may play, a few on each frame while the run loads, and holds them
    /// while this lives, so that no step of play reads an effect from its file. Music loads as it starts.
    void HoldRunSounds(const CharacterData& hero);

    // Music.
    void IntroStarted();
    void LocationChangedAsync(const AssetReference& music, float delay);
    void Respawn(const AssetReference& music) { LocationChangedAsync(music, 0); }
    void BossIntro(const AssetReference& music);
    void BossStarted(const AssetReference& music);
    void BossComplete(const AssetReference& music);
    void SaveMePopup();
    void MissionCompletePopup();
    void RunCompletePopup();

    // Effects.
    void StartVehicleSection();
    void EndVehicle();
    void CollectStar();
    void CollectPowerup(bool forceCheer);
    void CollectPowerupComplete(bool forceCheer);
    void EnteredLocationPortal();
    void ObstacleDestroyed();
    void HitObstacle();
    void PlayGenericSFX(const AssetReference& sound);

private:
    void OnDestroy() override;
    void BGChannel_OnAudioComplete(const std::string& clipName);
    /// Remembers the clip, so that the level music comes back when it ends.
    void PlayBossCompleteMusic(const AssetReference& music);
    Routine PlayVehicleIdle(AssetReference idle);
    /// Sounds to hold once `StartHolding` is called.
    void QueueSounds(const std::vector<AssetReference>& sounds);
    void QueueSounds(const CharacterAudioData& sounds);
    void StartHolding();
    Routine LoadHeldSounds();

    void Jump();
    void Land();
    void Slide();
    void ChangeLanes(float lane);
    void PowerupStarted();
    void PlayNextCheer();

    AssetPtr<CharacterAudioData> _characterAudioData;
    Ref<BaseActor> _actor;
    double _timeSinceLastCollectedStar = 0;
    AssetPtr<AudioClip> _musicLoop;
    AssetPtr<AudioClip> _vehicleIdle;
    RoutineHandle _vehicleIdleLoad;
    std::string _clipToResetLevelMusic;
    size_t _characterCheerSFX = 0;
    std::vector<std::string> _soundsToHold;
    std::vector<AssetPtr<AudioClip>> _heldSounds;
    RoutineHandle _holding;

    PLATFORM_COMPONENT(GameAudio, Component, ())
};
