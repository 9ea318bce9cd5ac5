/*
 * Turns what the actor picks up into score, sections and super powers. Powerup pickups fill
 * _superpowerCollectablesAmount; once it is full a power is selected, and UsePowerup spends the
 * charge and starts it, or finishes the boss during a boss fight. LoadSuperPower overlays the
 * settings and perhaps the actor's component, UpdateSuperPower counts the time down, and
 * UnloadSuperPower undoes the overlay. A teleport power takes a longer way, through a transition
 * whose callbacks move the track, pay a bonus and then unload the power.
 */
#include "runner/engine/GameEngine.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "game/GameAudio.h"
#include "game/TransitionManager.h"
#include "platform/device/Haptics.h"
#include "progression/missions/MissionService.h"
#include "progression/stats/ProfileStatsService.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/pickups/LocationPickup.h"
#include "runner/actors/pickups/PowerupPickup.h"
#include "runner/actors/pickups/SpeedBoostPickup.h"
#include "runner/actors/pickups/VehiclePickup.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/actors/powers/ZephyrinSuperSpeedActor.h"
#include "runner/effects/VFXSpawner.h"
#include "runner/engine/BaseGameSettings.h"
#include "runner/track/TrackManager.h"
#include "services/content/CharacterData.h"

using enum GameEngine::GameState;

namespace {

// Compared with the power value that is left, which falls by the frame time, so it is in seconds.
constexpr float kWarningSeconds = 3;
/// Where the smash of an obstacle that the hero ran into is shown, so that the hero does not hide it.
constexpr float kSmashAhead = 1.5f;

}  // namespace

// The kinds are tried in turn, and whatever matches none of them counts as a star worth its Score.
// Vehicle and location pickups only change the state here; the sections themselves start
// elsewhere.
void GameEngine::HandleObjectPickedUp(Ref<Pickup> pickup) {
    if (!pickup) return;
    if (const Ref<SpeedBoostPickup> pad = pickup.As<SpeedBoostPickup>()) {
        _actor->SpeedBoost(pad->SpeedMultiplier, pad->Duration);
    } else if (const Ref<VehiclePickup> ride = pickup.As<VehiclePickup>()) {
        // Another pickup may have drawn a vehicle since this one did.
        if (ride->Vehicle()) _currentVehicleData = ride->Vehicle();
        // The vehicle is stored before the state changes, because StartVehicleSection takes it
        // from _currentVehicleData and draws one only if that is null.
        ChangeState(SwitchingToVehicle);
    } else if (pickup.As<LocationPickup>()) {
        ChangeState(ChangingLocation);
    } else if (pickup.As<PowerupPickup>()) {
        HandlePowerupPickedUp(pickup);
    } else {
        SetCurrentScore(_currentScore + pickup->Score);
        _gameAudio->CollectStar();
    }
}

// Adds the pickup to the charge and either reports progress or makes a power ready. With 5 needed
// and pickups worth 1, the fourth reports 0.8 and the fifth selects. In the tutorial, outside a
// boss fight, one pickup is enough.
void GameEngine::HandlePowerupPickedUp(Ref<Pickup> pickup) {
    const Vec3 position = pickup->GetNode().Position();
    const bool bossFight = _currentState == BossFight;
    const bool teaching = _isTutorial && !bossFight;
    const float needed = CollectablesNeeded(_currentState);
    // The upper bound drops any surplus, so the charge does not run past full and the reported
    // share stays below 1.
    _superpowerCollectablesAmount = std::clamp(_superpowerCollectablesAmount + pickup->Score, 0.0f, needed);

    if (_superpowerCollectablesAmount < needed && !teaching) {
        Haptics::Play(HapticPattern::SoftImpact);
        EventPowerupUpdated.Raise(position, _superpowerCollectablesAmount / needed);
        _gameAudio->CollectPowerup(bossFight);
    } else if (bossFight || !_characterData->Powerups.empty()) {
        if (bossFight) {
            EventBossPowerupSelected.Raise(position);
        } else {
            // The tutorial takes the first power, so that the lesson does not depend on a draw.
            // The branch above has made sure that the list is not empty.
            const int index = teaching ? 0 : ChooseSuperPower();
            _selectedSuperPower = _characterData->Powerups[index];
            EventPowerupSelected.Raise(position, index);
        }
        Haptics::Play(HapticPattern::Success);
        _gameAudio->CollectPowerupComplete(bossFight);
        _actor->PowerupReady();
    }
    _actor->PowerupPickedUp();
    // Once a power is ready or running, further powerups on the track would have no use, so they
    // are cleared; this pickup is passed along.
    if (teaching || IsSuperPowerAvailableOrInUse()) _trackManager->ClearFuturePowerups(pickup);
}

// Reads GameSettings at each call, so a power that overlays the settings can change the answer
// while it runs.
float GameEngine::CollectablesNeeded(GameState state) const {
    return state == BossFight ? GameSettings->BossSuperpowerCollectablesNeeded()
                              : GameSettings->SuperpowerCollectablesNeeded();
}

// Returns an index into the hero's powers. The list must not be empty, which the caller checks.
int GameEngine::ChooseSuperPower() {
    const std::vector<AssetPtr<SuperPower>>& powers = _characterData->Powerups;
    const int count = static_cast<int>(powers.size());
    const auto draw = [count] { return Services::Random()->RandomRange("SelectPowerup", 0, count); };

    // A power that was just upgraded is shown off once.
    auto& lastUpdated = Services::ProfileStatsService()->CharacterStats().LastUpdatedPowerup;
    if (lastUpdated && !lastUpdated->empty()) {
        // The stored name is replaced as it is read, even if it belongs to none of this hero's
        // powers; in that case a plain draw decides. Neither result is recorded in
        // _lastSelectedPowerup.
        const std::string name = *std::exchange(lastUpdated, "");
        const auto upgraded =
            std::ranges::find_if(powers, [&](const auto& power) { return power->PowerupName == name; });
        return upgraded != powers.end() ? static_cast<int>(upgraded - powers.begin()) : draw();
    }

    // Draws again until the power differs from the last one. With three powers and 1 chosen last,
    // draws of 1, 1 and 2 give 2. The count check matters for a hero with a single power, where
    // the loop would not end.
    int index = draw();
    while (count > 1 && index == _lastSelectedPowerup) index = draw();
    return _lastSelectedPowerup = index;
}

// The charge is measured against the current state's need, so the same amount may be full in a
// normal run and not in a boss fight.
bool GameEngine::IsSuperPowerAvailableOrInUse() const {
    return _isUsingSuperPower || _superpowerCollectablesAmount >= CollectablesNeeded(_currentState);
}

bool GameEngine::CanUseSuperPower() const {
    return !IsIn({None, Intro, Cutscene, MissionComplete, ChangingLocation, ExitingLocation, RunOver, ManualRunOver});
}

// Ignored while the run changes location or is over, and refused if a power is already running,
// since a second overlay would stack on the first. Outside a boss fight a power must have been
// selected.
void GameEngine::UsePowerup() {
    if (IsIn({ChangingLocation, ExitingLocation, RunOver, ManualRunOver})) return;
    Log::Info("Use SuperPower {}", EnumName(_currentState));
    if (_isUsingSuperPower || _currentState == Cutscene) return Log::Error("DOUBLE STARTED POWERUP");
    if (_currentState != BossFight && !_selectedSuperPower) return;

    // The prompt is answered and the actor released before the power starts, so that the power
    // does not begin on an actor still held for the lesson.
    if (_currentState == TutorialPrompt) {
        HandleActorMatchedRequiredDirection();
        _actor->ResumeForTutorial();
    }
    RecordPowerup();
    _superpowerCollectablesAmount = 0;
    // In a boss fight the full charge is the finishing blow, so no power is loaded and
    // _selectedSuperPower is not needed.
    if (_currentState == BossFight) return DestroyBoss();
    LoadSuperPower();
}

// Starts the selected power in layers: the actor is told first, then its component may be swapped,
// then the settings are overlaid.
void GameEngine::LoadSuperPower() {
    if (GameSettings.As<BaseGameSettings>()) return;
    const SuperPowerSettings& settings = _selectedSuperPower->GetCurrentSettings(_characterData->CharacterName);
    _isUsingSuperPower = true;
    _superPowerBlocksMissionComplete = _selectedSuperPower->BlockMissionComplete;
    _warnedSuperPowerRunningOut = false;
    // The first counts down, while the second keeps the full value for the length of a flight and
    // for the teleport's bonus.
    _superPowerValue = _superPowerMaxValue = settings.SuperPowerValue;

    _actor->StartPowerup(_selectedSuperPower);
    // This may change _actor, so the settings and BeginOverride below reach the new component.
    // Done later, they would go to one about to be destroyed.
    if (!settings.ComponentToAttachToActor.empty()) ReplaceActor(settings.ComponentToAttachToActor);
    if (settings.GameSettings) GameSettings = settings.GameSettings->Overwrite(GameSettings);
    if (settings.CharacterSettings) _actor->OverwriteSettings(settings.CharacterSettings);
    _actor->BeginOverride();
    EventPowerupStarted.Raise();
}

// Takes the frame time off the power and ends it at zero. A power of 8 warns in the first frame
// below 3; one that starts below 3 warns in its first update. The flag is set only once the value
// is low, so the warning comes once per power.
void GameEngine::UpdateSuperPower() {
    _superPowerValue -= Time::Delta();
    if (_superPowerValue < kWarningSeconds && !std::exchange(_warnedSuperPowerRunningOut, true)) _actor->WarnPowerup();
    if (_superPowerValue > 0) return;

    UnloadSuperPower();
    // These states end in their own time.
    if (!IsIn({None, MissionComplete, ChangingLocation, ExitingLocation, RunOver, ManualRunOver})) ChangeState(Running);
}

// Also called when no power is running, as when a boss or vehicle section starts. The charge is
// then still emptied and the end still announced, but the settings are left alone, because there
// is no overlay to take off.
void GameEngine::UnloadSuperPower() {
    Log::Info("Unloading super power");
    _actor->StopPowerup();
    if (_isUsingSuperPower) {
        // Undoes the Overwrite in LoadSuperPower by returning to the settings beneath.
        GameSettings = GameSettings->Unload();
        _actor->UnloadSettings();
        // A flying vehicle must stay one.
        if (_actor->GetTypeName() != _actorsOwnKind) ReplaceActor(_actorsOwnKind);
        _isUsingSuperPower = false;
        _superPowerBlocksMissionComplete = false;
    }
    _superpowerCollectablesAmount = 0;
    EventPowerupEnded.Raise();
}

// A flight given by a power lasts for the power's full value, not for what is left of it; without
// a selected power the vehicle length applies.
void GameEngine::HandleFlyBegin() {
    _trackManager->BeginFlyingSection(_selectedSuperPower ? _superPowerMaxValue : TrackManager::kVehicleFlight);
}

void GameEngine::HandleVehicleFlyBegin() {
    _trackManager->BeginFlyingSection(TrackManager::kVehicleFlight);
    _gameAudio->StartVehicleSection();
}

void GameEngine::HandleFlyEnd() {
    _trackManager->EndFlyingSection();
}

// The state is cached before Cutscene replaces it. Track creation stays paused until
// TeleportAnimComplete resumes it, and the sound index starts over so that the sequence plays from
// its first entry.
void GameEngine::HandleTeleport() {
    _vfxSequenceVFXIndex = 0;
    CacheState();
    ChangeState(Cutscene);
    MissionCompleteTransition->StartGenericTransition(_actor, _selectedSuperPower->SuperPowerTransitionTimeline,
                                                      _characterData, {this, &GameEngine::TeleportAnimComplete},
                                                      {this, &GameEngine::TeleportAnimTransitionComplete},
                                                      {this, &GameEngine::PlayVFXSFX});
    _trackManager->PauseCreation();
}

// Each call plays the next sound of the sequence, and calls beyond its end stay silent.
void GameEngine::PlayVFXSFX() {
    Log::Info("Play VFX SFX");
    const std::vector<AssetReference>& sounds = _selectedSuperPower->SuperPowerSequenceVFX;
    if (_vfxSequenceVFXIndex < sounds.size()) _gameAudio->PlayGenericSFX(sounds[_vfxSequenceVFXIndex++]);
}

// Treats the power's full value as the distance covered: the track is rebuilt from it and the
// score and mission get it as a bonus. The score takes whole points, so 250.5 adds 250, while the
// events carry 250.5.
void GameEngine::TeleportAnimComplete() {
    Log::Info("Teleport completed");
    _trackManager->ResumeCreation();
    _trackManager->ClearAndResetTrack(_superPowerMaxValue);

    const int bonus = static_cast<int>(_superPowerMaxValue);
    SetCurrentScore(_currentScore + bonus);
    Services::MissionService()->UpdateScore(bonus);
    EventDistanceChanged.Raise(_superPowerMaxValue);
    EventScoreChanged.Raise(_superPowerMaxValue);

    _missionCompleteAnimCallback();
    ChangeState(Running);
    _actor->ClearPowerupVFX();
}

// The power ends here and not when its time runs out. UnloadSuperPower leaves _superPowerMaxValue
// untouched, so the bonus does not depend on it.
void GameEngine::TeleportAnimTransitionComplete() {
    UnloadSuperPower();
    PlayNextQueuedMission();
}

// The position and parent are read before the obstacle is destroyed, since the effect takes its
// place under the same parent.
void GameEngine::DestroyObstacle(Node& obstacle, bool hitCharacter) {
    const Vec3 position = obstacle.Position() + kForward * (hitCharacter ? kSmashAhead : 0);
    DestroyObstaclesVFX->SpawnVFX(position, obstacle.Parent());
    obstacle.Destroy();
    _gameAudio->ObstacleDestroyed();
}
