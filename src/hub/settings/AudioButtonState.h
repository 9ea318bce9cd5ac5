#pragma once

#include "app/Game.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

/// Shows on the image beside it whether the music, or the effects, are muted.
class AudioButtonState : public Component {
public:
    AssetPtr<Sprite> AudioOnSprite;
    AssetPtr<Sprite> AudioOffSprite;
    bool Music = false;
    bool SFX = false;

    void Start() override;

private:
    void Follow(Event<>& muted, Event<>& unmuted, bool isMuted);
    void HandleGameMuted();
    void HandleGameUnmuted();

    Ref<Image> _sprite;

    PLATFORM_COMPONENT(AudioButtonState, Component, (AudioOnSprite, AudioOffSprite, Music, SFX))
};
