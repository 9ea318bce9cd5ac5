/*
 * Keeps the sound's position by the clock and has a voice make it heard. `LateUpdate` advances the
 * position, then creates or updates the voice. A jump in position drops the voice, and the next
 * update builds one from the new place.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Time.h"

namespace platform {

// Defined here, where `AudioVoice` is a complete type that `unique_ptr` can delete.
AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(AssetPtr<AudioClip> clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::Play(float delaySeconds) {
    // `Stop` clears the position, so one set beforehand survives only if this is skipped.
    if (_playing) Stop();
    if (!_clip || !ActiveAndEnabled()) return;
    _voice.reset();
    _playing = true;
    _looping = Loop;
    _delay = std::max(delaySeconds, 0.0f);
    _lastClock = Time::Clock();
}

void AudioSource::Stop() {
    _voice.reset();
    _playing = false;
    _paused = false;
    _position = 0;
}

void AudioSource::Pause() {
    _paused = _playing;
}

void AudioSource::Resume() {
    _paused = false;
}

void AudioSource::SetPosition(float seconds) {
    _voice.reset();
    _position = _clip ? std::clamp(seconds, 0.0f, _clip->Length()) : 0;
}

void AudioSource::OnEnable() {
    if (PlayOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::LateUpdate() {
    if (_playing) Advance();
    UpdateVoice();
}

void AudioSource::Advance() {
    // The mark moves on during a pause too, so that time is not made up afterwards.
    double elapsed = Time::Clock() - std::exchange(_lastClock, Time::Clock());
    if (_paused) return;
    // With 0.05 of delay left and 0.08 elapsed, the position gets the remaining 0.03.
    const double waited = std::min(elapsed, _delay);
    _delay -= waited;
    elapsed -= waited;

    _position += elapsed * std::max(Pitch, 0.0f);
    if (_position < _clip->Length()) return;
    // A clip of length 0 ends even when looping, which keeps `fmod` from dividing by 0.
    _playing = _looping && _clip->Length() > 0;
    _position = _playing ? std::fmod(_position, _clip->Length()) : 0;
}

void AudioSource::UpdateVoice() {
    if (!_voice && _playing && _delay <= 0 && AudioOutput::Get().IsOpen()) {
        _voice = std::make_unique<AudioVoice>(_clip, _position, _looping);
    }
    // The device runs a little behind the clock, so a voice is left to finish after its source has.
    if (_voice) _voice->Update(Mute ? 0 : Volume * Output.Gain(), Pitch, _paused);
}

}  // namespace platform
