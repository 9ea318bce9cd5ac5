/*
 * Follows one pair of mute events and swaps the image's sprite to match. `Start` picks the pair by
 * flag: `Music` wins if both flags are set, and with neither the image keeps its sprite.
 */
#include "hub/settings/AudioButtonState.h"

#include "app/framework/GameState.h"
#include "app/startup/Services.h"
#include "platform/ui/Image.h"

void AudioButtonState::Start() {
    _sprite = Get<Image>();
    const auto state = Services::State();
    if (Music) {
        Follow(state->GameMusicMuted, state->GameMusicUnmuted, state->IsMusicMuted());
    } else if (SFX) {
        Follow(state->GameSFXMuted, state->GameSFXUnmuted, state->IsSFXMuted());
    }
}

void AudioButtonState::Follow(Event<>& muted, Event<>& unmuted, bool isMuted) {
    muted.Add(this, &AudioButtonState::HandleGameMuted);
    unmuted.Add(this, &AudioButtonState::HandleGameUnmuted);
    // The events tell of changes only, so the state at the start is applied by hand.
    isMuted ? HandleGameMuted() : HandleGameUnmuted();
}

void AudioButtonState::HandleGameMuted() {
    _sprite->Sprite = AudioOffSprite;
}

void AudioButtonState::HandleGameUnmuted() {
    _sprite->Sprite = AudioOnSprite;
}
