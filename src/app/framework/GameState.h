/*
 * Declares the service that owns the pause state, the mute switches and the list of running
 * behaviours. Behaviours add and remove themselves through the register and remove calls, and
 * other code can follow changes through the events.
 */
#pragma once

#include "app/framework/InputTracker.h"
#include "app/startup/AbstractService.h"

namespace Brackenloft {
class BrackenBehaviour;
}

namespace Brackenloft::Framework {

/// The app-wide pause and mute switches. It also ticks the registered behaviours and passes them one touch at a time.
class GameState : public AbstractService {
public:
    using GameStateEvent = Event<>;

    // The pause and resume events are raised before the behaviours get their own calls, and after
    // _paused has changed.
    GameStateEvent GamePaused, GameResumed, GameMusicMuted, GameMusicUnmuted, GameSFXMuted, GameSFXUnmuted;

    void Setup() override;
    void Update() override;
    void FixedUpdate() override;

    void RegisterBehaviour(Ref<BrackenBehaviour> behaviour);
    void RemoveBheaviour(Ref<BrackenBehaviour> behaviour);
    /// Drops the behaviours that no longer exist.
    void ClearBehaviours();

    void PauseGame(bool paused);
    bool IsPaused() const { return _paused; }

    void MuteMusic(bool mute, bool save);
    // Saves at once, unlike the calls from Setup.
    void ToggleMuteMusic() { MuteMusic(!_musicMuted, true); }
    bool IsMusicMuted() const { return _musicMuted; }
    void MuteSFX(bool mute, bool save);
    void ToggleMuteSFX() { MuteSFX(!_sfxMuted, true); }
    bool IsSFXMuted() const { return _sfxMuted; }

    void InternalInputDown(const TrackerPtr& tracker);
    void InternalInputUp(const TrackerPtr& tracker);

private:
    // Its body is in the .cpp file, so only code there can use it.
    template <class Visit>
    void ForEachBehaviour(Visit visit);
    void ListenToInput(bool listen);
    Routine TakeOverNextFrame(TrackerPtr tracker);

    bool _paused = false;
    bool _musicMuted = false;
    bool _sfxMuted = false;
    // Null while no touch is being followed.
    TrackerPtr _currentTracker;
    // Holds each behaviour at most once, in the order they joined.
    std::vector<Ref<BrackenBehaviour>> _behaviours;

    PLATFORM_COMPONENT(GameState, AbstractService, ())
};

}  // namespace Brackenloft::Framework
