#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/scene/Component.h"

namespace platform {

class AudioVoice;

/// Plays one clip at a time. Its state runs on the layer's clock, so it needs no sound device and ignores the time
/// scale.
class AudioSource final : public Component {
public:
    AudioMixerGroup Output;
    float Volume = 1;
    float Pitch = 1;
    /// Read when the sound starts.
    bool Loop = false;
    bool Mute = false;
    bool PlayOnEnable = false;

    AudioSource();
    ~AudioSource() override;

    const AssetPtr<AudioClip>& Clip() const { return _clip; }
    /// Stops what was playing.
    void SetClip(AssetPtr<AudioClip> clip);

    /// Starts from the position that was set while it was stopped, else from the beginning.
    void Play(float delaySeconds = 0);
    void Stop();
    void Pause();
    void Resume();
    /// Also while it is paused or waits out its delay.
    bool IsPlaying() const { return _playing; }

    /// Seconds into the clip; 0 once it has ended.
    float Position() const { return static_cast<float>(_position); }
    void SetPosition(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Advance();
    void UpdateVoice();

    AssetPtr<AudioClip> _clip;
    /// What is heard of it; null without a device.
    std::unique_ptr<AudioVoice> _voice;
    bool _playing = false;
    bool _paused = false;
    bool _looping = false;
    double _delay = 0;
    double _position = 0;
    double _lastClock = 0;

    PLATFORM_COMPONENT(AudioSource, Component, (("Clip", _clip), Volume, Pitch, Loop, Mute, PlayOnEnable))
};

}  // namespace platform
