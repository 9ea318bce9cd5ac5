/*
 * Drives the registered behaviours and keeps pause, sound and input in step. Update and
 * FixedUpdate visit the behaviours only while the game is unpaused, and pausing also stops tweens,
 * sound effects, input and scaled time. One touch at a time occupies _currentTracker; its press
 * and release are handed to every registered behaviour, except that a press over the UI is
 * withheld. The mute choices are held here, in the master profile and in the sound channels, and
 * are changed together.
 */
#include "app/framework/GameState.h"

#include "app/framework/BrackenBehaviour.h"
#include "app/framework/InputManager.h"
#include "platform/tween/Tween.h"
#include "platform/ui/PointerSystem.h"
#include "services/audio/SoundManager.h"
#include "services/save/GameSave.h"

namespace Brackenloft::Framework {
namespace {

// A finger that has rested this long, this near to where it went down, is probably a hand holding the screen.
constexpr float kRestingSeconds = 0.5f;
constexpr float kRestingPixels = 50;

// Both limits must hold. A finger down at (100, 100) and now at (120, 110) has moved about 22
// pixels; after 0.8 seconds it is resting, after 0.3 it is not.
bool IsResting(const InputTracker& tracker) {
    return glm::distance(tracker.StartPosition(), tracker.Position()) < kRestingPixels &&
           tracker.TimeAlive() > kRestingSeconds;
}

}  // namespace

void GameState::Setup() {
    ListenToInput(true);
    // The values have just come from the profile, so there is nothing to save; the call still sets
    // the channels and raises the events.
    MuteMusic(Services::Save()->MasterProfile()->MusicMuted, false);
    MuteSFX(Services::Save()->MasterProfile()->SFXMuted, false);
}

// By index, because behaviours join and leave during a pass.
template <class Visit>
void GameState::ForEachBehaviour(Visit visit) {
    for (size_t i = 0; i < _behaviours.size(); ++i) {
        // A reference to a behaviour that no longer exists reads as null, and its slot remains
        // until ClearBehaviours.
        if (const Ref<BrackenBehaviour> behaviour = _behaviours[i]) {
            Guarded(behaviour->GetTypeName(), [&] { visit(*behaviour); });
        }
    }
}

void GameState::Update() {
    if (_paused) return;
    ForEachBehaviour([](BrackenBehaviour& behaviour) {
        if (behaviour.Enabled()) behaviour.UpdateLoop();
    });
}

void GameState::FixedUpdate() {
    if (!_paused) ForEachBehaviour([](BrackenBehaviour& behaviour) { behaviour.FixedUpdateLoop(); });
}

void GameState::RegisterBehaviour(Ref<BrackenBehaviour> behaviour) {
    if (std::ranges::count(_behaviours, behaviour) == 0) _behaviours.push_back(behaviour);
}

void GameState::RemoveBheaviour(Ref<BrackenBehaviour> behaviour) {
    std::erase(_behaviours, behaviour);
}

void GameState::ClearBehaviours() {
    std::erase(_behaviours, nullptr);
}

void GameState::PauseGame(bool paused) {
    // Must come before _paused is set, since a paused game ignores releases. The copy matters too:
    // InternalInputUp clears _currentTracker, and a reference to that member would turn null
    // before the behaviours received it.
    InternalInputUp(TrackerPtr(_currentTracker));
    _paused = paused;
    Services::Sound()->AppPaused = paused;
    if (paused) {
        Tween::PauseAll();
        Services::Sound()->SFXChannel->PauseAudio();
        GamePaused.Raise();
        ForEachBehaviour([](BrackenBehaviour& behaviour) { behaviour.GameService_State_GamePaused(); });
    } else {
        Tween::ResumeAll();
        Services::Sound()->SFXChannel->ResumeAudio();
        GameResumed.Raise();
        ForEachBehaviour([](BrackenBehaviour& behaviour) { behaviour.GameService_State_GameResumed(); });
    }
    ListenToInput(!paused);
    Time::SetScale(paused ? 0 : 1);
    _currentTracker = nullptr;
}

void GameState::MuteMusic(bool mute, bool save) {
    _musicMuted = mute;
    Services::Save()->MasterProfile()->MusicMuted = mute;
    if (save) Services::Save()->Save();
    Services::Sound()->BGChannel->Mute(mute);
    (mute ? GameMusicMuted : GameMusicUnmuted).Raise();
}

void GameState::MuteSFX(bool mute, bool save) {
    _sfxMuted = mute;
    Services::Save()->MasterProfile()->SFXMuted = mute;
    if (save) Services::Save()->Save();
    Services::Sound()->SFXChannel->Mute(mute);
    Services::Sound()->UIChannel->Mute(mute);
    (mute ? GameSFXMuted : GameSFXUnmuted).Raise();
}

void GameState::ListenToInput(bool listen) {
    InputManager& input = *Services::Input();
    // Removing first keeps repeated calls from subscribing twice, which would deliver each touch
    // twice.
    input.EventPressed.RemoveOwnedBy(this);
    input.EventReleased.RemoveOwnedBy(this);
    if (!listen) return;
    input.EventPressed.Add(this, &GameState::InternalInputDown);
    input.EventReleased.Add(this, &GameState::InternalInputUp);
}

void GameState::InternalInputDown(const TrackerPtr& tracker) {
    if (_currentTracker) {
        // A second finger takes over only from a resting one. The dropped finger's later release
        // no longer matches _currentTracker and is ignored.
        if (tracker->FingerId() == _currentTracker->FingerId() || !IsResting(*_currentTracker)) return;
        _currentTracker = nullptr;
        Run(TakeOverNextFrame(tracker));
        return;
    }
    if (_paused) return;
    // Set before the UI test, so a touch on the UI also holds the single place. Behaviours are not
    // told of its press but do receive its release.
    _currentTracker = tracker;
    if (PointerSystem::Get().IsOverUI(tracker->FingerId())) return;
    ForEachBehaviour([&](BrackenBehaviour& behaviour) {
        behaviour._currentTracker = tracker;
        behaviour.HandleInputDown(tracker);
    });
}

Routine GameState::TakeOverNextFrame(TrackerPtr tracker) {
    co_await NextFrame();
    // A finger that has lifted meanwhile would never be released, and so block all others.
    if (tracker->Alive()) InternalInputDown(tracker);
}

void GameState::InternalInputUp(const TrackerPtr& tracker) {
    if (!tracker || tracker != _currentTracker || _paused) return;
    // Cleared before the handlers run, so one that pauses the game finds no touch left to release
    // a second time.
    _currentTracker = nullptr;
    ForEachBehaviour([&](BrackenBehaviour& behaviour) {
        behaviour._currentTracker = nullptr;
        behaviour.HandleInputUp(tracker);
    });
}

}  // namespace Brackenloft::Framework
