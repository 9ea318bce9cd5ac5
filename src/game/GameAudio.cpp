/*
 * Plays the music and effects of a run in answer to game events and to the actor's own events.
 * Setup comes first, because it supplies the sound lists that nearly everything else reads and
 * listens for finished music. Music and effects go through separate channels; the name of a
 * finished music clip decides what follows it, such as the level's loop or the menu music.
 * HoldRunSounds loads the short effects a few per frame and keeps them, so that playing one does
 * not have to load it.
 */
#include "game/GameAudio.h"

#include "app/startup/Services.h"
#include "app/util/ListExtension.h"
#include "platform/audio/AudioClip.h"
#include "progression/inventory/InventoryService.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/powers/ShootingSuperPowerCharacterSettings.h"
#include "runner/actors/powers/SuperPower.h"
#include "services/audio/AudioChannel.h"
#include "services/audio/SoundManager.h"
#include "services/audio/Sounds.h"
#include "services/content/AddressablesService.h"
#include "services/content/CharacterAudioData.h"
#include "services/content/CharacterData.h"
#include "services/content/VehicleData.h"
#include "services/save/GameData.h"

namespace {

constexpr float kEffectVolume = 0.4f;
constexpr float kQuietVolume = 0.2f;
constexpr float kFadeSeconds = 1;
constexpr float kIntroFadeSeconds = 3;
constexpr float kOfferFadeSeconds = 0.3f;
constexpr float kStingFadeSeconds = 0.5f;
constexpr float kHitFadeSeconds = 0.2f;
constexpr double kStarSoundGap = 0.2;
constexpr float kCheerThreshold = 0.65f;
constexpr bool kLooped = true;
/// Reading a clip costs up to a few tenths of a millisecond; the run's loading takes many more frames than this needs.
constexpr int kSoundsHeldPerFrame = 2;
/// The short effects that a run plays by name, the first heard first. Music and the offer's loop are left to load as
/// they start: each is tens of times the size of an effect, and held for the run they would raise its memory.
constexpr std::array kRunSoundNames = {Sounds::SndCollect2, Sounds::SndCollect1, Sounds::SndPowerupPickedUp,
                                       Sounds::explosion,   Sounds::EnterPortal, Sounds::qv_fail2,
                                       Sounds::qv_sting1};

AudioChannel& Music() {
    return *Services::Sound()->BGChannel;
}

AudioChannel& Effects() {
    return *Services::Sound()->SFXChannel;
}

// An empty list is simply silent, so callers need not check whether a character has sounds of that
// kind.
void PlayOneOf(const std::vector<AssetReference>& sounds, float volume = kEffectVolume) {
    if (!sounds.empty()) Effects().Play(ListExtension::Random(sounds), volume);
}

// Raising the threshold makes cheers rarer.
bool FeelsLikeCheering() {
    return Random::Value() > kCheerThreshold;
}

}  // namespace

// The first call, when there is no data yet, adds the music listener; later calls only swap the
// lists, so the listener is not added twice. Without data an empty set is made, which lets the
// other methods read the lists without a null check.
void GameAudio::Setup(AssetPtr<CharacterAudioData> characterAudioData) {
    if (!_characterAudioData) Music().OnAudioComplete.Add(this, &GameAudio::BGChannel_OnAudioComplete);
    _characterAudioData = characterAudioData ? characterAudioData : MakeAsset<CharacterAudioData>();
}

void GameAudio::OnDestroy() {
    // The fade goes through the sound service, so it is left out while the app is shutting down.
    if (!Runtime::IsQuitting()) EndVehicle();
}

void GameAudio::RegisterActor(Ref<BaseActor> actor) {
    // Lets go of the previous actor first. Registering the same actor twice therefore does not
    // make each jump sound twice.
    UnRegisterActor(_actor);
    _actor = actor;
    actor->EventJumped.Add(this, &GameAudio::Jump);
    actor->EventLanded.Add(this, &GameAudio::Land);
    actor->EventSlide.Add(this, &GameAudio::Slide);
    actor->EventLaneChanged.Add(this, &GameAudio::ChangeLanes);
    actor->EventPowerupStarted.Add(this, &GameAudio::PowerupStarted);
    actor->EventCharacterCheer.Add(this, &GameAudio::PlayNextCheer);
}

void GameAudio::UnRegisterActor(Ref<BaseActor> actor) {
    // An actor that is not the current one is ignored, so a late call for an old actor cannot
    // silence the new one.
    if (!actor || actor != _actor) return;
    for (Event<>* event : {&actor->EventJumped, &actor->EventLanded, &actor->EventSlide, &actor->EventPowerupStarted,
                           &actor->EventCharacterCheer}) {
        event->RemoveOwnedBy(this);
    }
    // Apart from the others because this event carries a value, and so cannot stand in a list of
    // plain events.
    actor->EventLaneChanged.RemoveOwnedBy(this);
    _actor = nullptr;
}

// Queues the named effects first, then the button click, the character's sounds, those of the
// power-ups at every level and those of the unlocked vehicles. Needs Setup to have run. The order
// is the order of loading.
void GameAudio::HoldRunSounds(const CharacterData& hero) {
    for (const char* name : kRunSoundNames) _soundsToHold.emplace_back(SoundPaths::Paths().at(name));
    if (Services::Data()) _soundsToHold.push_back(Services::Data()->ButtonClickSound());
    QueueSounds(*_characterAudioData);
    for (const AssetPtr<SuperPower>& power : hero.Powerups) {
        if (!power) continue;
        QueueSounds(power->SuperPowerSequenceVFX);
        for (const SuperPowerSettings& level : power->SettingsPerLevel) {
            // Null for settings of another kind, which have no firing sound to queue.
            const auto shooting = level.CharacterSettings.As<ShootingSuperPowerCharacterSettings>();
            if (shooting) QueueSounds(shooting->FirableItemFiredSFX);
        }
    }
    for (const AssetPtr<VehicleData>& vehicle : Services::InventoryService()->GetUnlockedVehicles(hero.CharacterName)) {
        if (vehicle && vehicle->VehicleAudio) QueueSounds(*vehicle->VehicleAudio);
    }
    StartHolding();
}

void GameAudio::QueueSounds(const CharacterAudioData& sounds) {
    for (const std::vector<AssetReference>* list :
         {&sounds.JumpSounds, &sounds.LandSounds, &sounds.PowerupStartedSounds, &sounds.HitObjectSounds,
          &sounds.ChangeLaneSounds, &sounds.SlideSounds, &sounds.CharacterCheerSounds, &sounds.VehicleFlyIntro,
          &sounds.VehicleIdle}) {
        QueueSounds(*list);
    }
}

void GameAudio::QueueSounds(const std::vector<AssetReference>& sounds) {
    for (const AssetReference& sound : sounds) {
        if (sound) _soundsToHold.push_back(sound.Key);
    }
}

void GameAudio::StartHolding() {
    // Only one loading task runs at a time. Its loop reads the queue's size anew at every step, so
    // sounds added meanwhile are still loaded.
    if (!_holding && !_soundsToHold.empty()) _holding = RunTask(LoadHeldSounds());
}

Routine GameAudio::LoadHeldSounds() {
    // A sound that is played when it is asked for may come before its turn here; it is loaded once all the same.
    for (size_t next = 0; next < _soundsToHold.size(); co_await NextFrame()) {
        // With five sounds queued, the frames load 0 and 1, then 2 and 3, then 4, where the limit
        // is cut from 6 to 5. Indexes are used because the queue may grow, and move in memory,
        // between frames.
        for (const size_t end = std::min(next + kSoundsHeldPerFrame, _soundsToHold.size()); next < end; ++next) {
            AssetPtr<AudioClip> clip = Assets::TryLoad<AudioClip>(_soundsToHold[next]);
            // Skips clips that failed to load and those already held, as when two vehicles share a
            // sound. The list is what keeps the clips in memory.
            if (clip && std::ranges::find(_heldSounds, clip) == _heldSounds.end()) _heldSounds.push_back(clip);
        }
    }
    // Emptied only after the loop, whose index counts from the start of the queue.
    _soundsToHold.clear();
    size_t bytes = 0;
    for (const AssetPtr<AudioClip>& clip : _heldSounds) bytes += clip->Ogg().size();
    Log::Info("The run holds {} sounds, {} bytes", _heldSounds.size(), bytes);
}

void GameAudio::BGChannel_OnAudioComplete(const std::string& clipName) {
    // The remembered name is empty unless a boss has just been beaten, so without the first test a
    // nameless clip would count as the boss's.
    const bool bossBeaten = !clipName.empty() && clipName == _clipToResetLevelMusic;
    // The level's loop follows both its intro and the music for a beaten boss. If the loop has not
    // been loaded yet, nothing is started.
    if (_musicLoop && (bossBeaten || clipName == Sounds::mainMusicIntro)) Music().Play(_musicLoop, 1, kLooped);
    if (bossBeaten) _clipToResetLevelMusic.clear();
    if (clipName == Sounds::qv_sting1 || clipName == Sounds::qv_sting2) {
        Music().FadeInAndPlay(Sounds::musicMenu, kFadeSeconds, 1, kLooped);
    }
}

void GameAudio::IntroStarted() {
    Music().FadeOutAndStop(kIntroFadeSeconds);
    Music().FadeInAndPlay(Sounds::mainMusicIntro, kFadeSeconds);
    // Loaded while the intro plays, so that the loop is at hand when BGChannel_OnAudioComplete
    // needs it.
    Music().PreloadClip(Sounds::mainMusicLoop).Then(this, [this](const AssetPtr<AudioClip>& clip) {
        _musicLoop = clip;
    });
}

void GameAudio::LocationChangedAsync(const AssetReference& music, float delay) {
    Services::Addressables()->LoadAssetFromReference<AudioClip>(music).Then(
        this, [delay](const AssetPtr<AudioClip>& clip) {
            // Checked once the clip is loaded, since its name is needed. Two locations that share
            // a track play on without a break.
            if (!clip || Music().IsPlaying(clip->AssetName())) return;
            Music().FadeOutAndStop(kFadeSeconds);
            Music().FadeInAndPlay(clip, kFadeSeconds, 1, kLooped, delay);
        });
}

void GameAudio::BossIntro(const AssetReference& music) {
    Music().FadeOutAndStop(kFadeSeconds);
    Music().Play(music);
}

void GameAudio::BossStarted(const AssetReference& music) {
    Music().FadeOutAndStop(kFadeSeconds);
    Music().Play(music, 1, kLooped);
}

void GameAudio::BossComplete(const AssetReference& music) {
    Music().FadeOutAndStop(kFadeSeconds);
    PlayBossCompleteMusic(music);
}

void GameAudio::PlayBossCompleteMusic(const AssetReference& music) {
    // The clip's name is known only once it plays. Remembering it lets BGChannel_OnAudioComplete
    // bring back the level's loop when this clip ends.
    Music().Play(music).Then(this, [this](const AudioChannel::Record& playing) {
        if (playing) _clipToResetLevelMusic = playing->ClipName;
    });
}

void GameAudio::SaveMePopup() {
    Music().FadeInAndPlay(Sounds::saveMeLoop, kOfferFadeSeconds, 1, kLooped);
}

void GameAudio::MissionCompletePopup() {
    Music().FadeOutAndStop(kStingFadeSeconds);
    // When this sting ends, BGChannel_OnAudioComplete fades in the menu music; the one in
    // RunCompletePopup leads there too.
    Music().Play(Sounds::qv_sting1);
}

void GameAudio::RunCompletePopup() {
    Music().FadeOutAndStop(kFadeSeconds);
    Music().Play(Sounds::qv_sting2);
}

void GameAudio::StartVehicleSection() {
    // The section counts as running both while the idle sound loads and once it has loaded, so a
    // repeated call does not play the intro again.
    if (_vehicleIdle || _vehicleIdleLoad) return;
    PlayOneOf(_characterAudioData->VehicleFlyIntro, kQuietVolume);
    if (_characterAudioData->VehicleIdle.empty()) return;
    _vehicleIdleLoad = RunTask(PlayVehicleIdle(ListExtension::Random(_characterAudioData->VehicleIdle)));
}

// Takes the reference by value: the routine outlives the call that started it, and a reference to
// the argument would dangle after the wait.
Routine GameAudio::PlayVehicleIdle(AssetReference idle) {
    _vehicleIdle = co_await Services::Addressables()->LoadAssetFromReference<AudioClip>(idle);
    if (_vehicleIdle) Effects().FadeInAndPlay(_vehicleIdle, kFadeSeconds, kQuietVolume, kLooped);
}

void GameAudio::EndVehicle() {
    // Stopped first, or a load still under way could start the loop after the vehicle has gone.
    _vehicleIdleLoad.Stop();
    // Taking the clip out of the member makes a second call do nothing, which matters as both
    // HitObstacle and OnDestroy call this.
    if (_vehicleIdle) Effects().FadeOutAndStop(std::exchange(_vehicleIdle, nullptr)->AssetName(), kFadeSeconds);
}

void GameAudio::CollectStar() {
    // Limits the sound when stars come quickly. With stars at 1.0, 1.1 and 1.3 s, the first and
    // third are heard: 1.1 is within 1.0 + 0.2, 1.3 is not. The time kept is that of the last
    // sound, not of the last star.
    if (Time::RealNow() <= _timeSinceLastCollectedStar + kStarSoundGap) return;
    Effects().Play(Sounds::SndCollect2, kQuietVolume);
    _timeSinceLastCollectedStar = Time::RealNow();
}

void GameAudio::CollectPowerup(bool forceCheer) {
    Effects().Play(Sounds::SndCollect1, kEffectVolume);
    if (forceCheer) PlayNextCheer();
}

void GameAudio::CollectPowerupComplete(bool forceCheer) {
    Effects().Play(Sounds::SndPowerupPickedUp, kEffectVolume);
    if (FeelsLikeCheering() || forceCheer) PlayNextCheer();
}

void GameAudio::EnteredLocationPortal() {
    Effects().Play(Sounds::EnterPortal, kEffectVolume);
}

void GameAudio::ObstacleDestroyed() {
    Effects().Play(Sounds::explosion, kEffectVolume);
}

void GameAudio::HitObstacle() {
    EndVehicle();
    PlayOneOf(_characterAudioData->HitObjectSounds);
    // Leaves the fail music out of the fade, so that a second hit soon after does not fade what
    // the next line asks for.
    Music().FadeOutAndStopExcept(Sounds::qv_fail2, kHitFadeSeconds);
    Music().Play(Sounds::qv_fail2);
}

void GameAudio::PlayGenericSFX(const AssetReference& sound) {
    Effects().Play(sound, kEffectVolume);
}

void GameAudio::Jump() {
    PlayOneOf(_characterAudioData->JumpSounds);
}

void GameAudio::Land() {
    PlayOneOf(_characterAudioData->LandSounds);
}

void GameAudio::Slide() {
    PlayOneOf(_characterAudioData->SlideSounds);
}

void GameAudio::ChangeLanes(float) {
    PlayOneOf(_characterAudioData->ChangeLaneSounds);
}

void GameAudio::PowerupStarted() {
    PlayOneOf(_characterAudioData->PowerupStartedSounds);
    if (FeelsLikeCheering()) PlayNextCheer();
}

// Goes through the whole list before any cheer comes again, then shuffles it: three cheers play as
// 0, 1, 2 and are reordered. The shuffle changes the list in the character's data itself. The last
// cheer of one round may still be the first of the next.
void GameAudio::PlayNextCheer() {
    std::vector<AssetReference>& cheers = _characterAudioData->CharacterCheerSounds;
    if (cheers.empty()) return;
    // The index outlives a change to a vehicle's shorter list.
    _characterCheerSFX %= cheers.size();
    Effects().Play(cheers[_characterCheerSFX], kQuietVolume);
    if (++_characterCheerSFX < cheers.size()) return;
    _characterCheerSFX = 0;
    ListExtension::Shuffle(cheers);
}
