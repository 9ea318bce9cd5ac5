/*
 * Changes sounds that a channel already holds: fades, stops, pauses and mutes them, and sets how
 * loud they are. Loudness has two layers: each source's own linear `Volume`, which the fades
 * tween, and one mixer parameter in decibels for the channel as a whole. Fades find their sources
 * through the records in `_playingAudio`, while most stops walk `_audioSources`. A fade that ends
 * in a stop goes through `StopSource`, like most direct stops.
 */
#include "platform/tween/Tween.h"
#include "services/audio/AudioChannel.h"

namespace {

// Stands in for the logarithm of zero, which would be minus infinity.
constexpr float kSilentDecibels = -144;

// Leaves older tweens on the source running; a caller that wants to replace them kills them first.
Tween Fade(const Ref<AudioSource>& source, float fadeTime, float volume, float delay) {
    return Tween::To(source, &source->Volume, volume, fadeTime).Delay(delay);
}

}  // namespace

void AudioChannel::FadeInAndPlay(const std::string& clip, float fadeTime, float volume, bool loop, float delay) {
    // A clip that already plays is not started again, and `FadeIn` leaves it alone unless its
    // volume is exactly 0.
    if (IsPlaying(clip)) return FadeIn(GetAudioForClip(clip), fadeTime, volume, delay);
    // Starts at volume 0 because `FadeIn` accepts nothing else. The fade gets the same delay as
    // the play, so that the rise is not spent while the sound still waits.
    Play(clip, 0, loop, delay).Then(this, [=, this](const Record& record) { FadeIn(record, fadeTime, volume, delay); });
}

void AudioChannel::FadeInAndPlay(const AssetReference& clip, float fadeTime, float volume, bool loop, float delay) {
    Log::Info("Fade in and play clip");
    Play(clip, 0, loop, delay).Then(this, [=, this](const Record& record) { FadeIn(record, fadeTime, volume, delay); });
}

void AudioChannel::FadeInAndPlay(AssetPtr<AudioClip> clip, float fadeTime, float volume, bool loop, float delay) {
    Log::Info("Fade in and play clip");
    FadeIn(Play(std::move(clip), 0, loop, delay), fadeTime, volume, delay);
}

void AudioChannel::FadeIn(const Record& record, float fadeTime, float volume, float delay) {
    // There is no record if the play failed, and a source above 0 is already audible or on its way
    // up.
    if (!record || record->Source->Volume != 0) return;
    // An older fade on this source would otherwise pull the volume the other way.
    Tween::KillAll(record->Source);
    Fade(record->Source, fadeTime, volume, delay);
}

// By source, not by name: a newer play of the same clip on another source goes on.
void AudioChannel::FadeAndStop(const Record& record, float fadeTime, float volume, float delay, bool realTime) {
    const Ref<AudioSource> source = record->Source;
    // The stop waits for the whole tween: a delay of 1 and a fade of 2 end the sound after 3
    // seconds.
    Fade(source, fadeTime, volume, delay).RealTime(realTime).OnComplete(this, [this, source] { StopSource(source); });
}

void AudioChannel::FadeOutAndStop(float fadeTime, float volume, float delay) {
    // `StopSource` erases no records, so the list keeps its length whenever a fade completes.
    for (const Record& record : _playingAudio) FadeAndStop(record, fadeTime, volume, delay, true);
}

void AudioChannel::FadeOutAndStop(const std::string& clip, float fadeTime, float volume, float delay) {
    const Record record = GetAudioForClip(clip);
    if (!record) return;
    // Ends a running fade-in first, so that two tweens do not write the same volume.
    Tween::KillAll(record->Source);
    FadeAndStop(record, fadeTime, volume, delay);
}

void AudioChannel::FadeOutAndStopExcept(const std::string& clipToKeep, float fadeTime, float volume, float delay) {
    for (const Record& record : _playingAudio) {
        if (record->ClipName != clipToKeep) FadeAndStop(record, fadeTime, volume, delay);
    }
}

void AudioChannel::FadeOutAndStopExcept(const AssetReference& clipToKeep, float fadeTime, float volume, float delay) {
    for (const Record& record : _playingAudio) {
        // Compares the reference's key, which the record keeps apart from the clip's name.
        if (record->AssetReferenceName != clipToKeep.Key) FadeAndStop(record, fadeTime, volume, delay);
    }
}

void AudioChannel::FadeOut(const std::string& clip, float fadeTime, float volume, float delay) {
    // Only the volume changes: the sound plays on, even at 0, and keeps its source.
    if (const Record record = GetAudioForClip(clip)) Fade(record->Source, fadeTime, volume, delay);
}

void AudioChannel::FadeOut(float fadeTime, float volume, float delay) {
    // Takes a single record, so other sounds on a channel with several sources stay as loud as
    // they were.
    if (const Record record = GetFirstPlayingVO()) Fade(record->Source, fadeTime, volume, delay);
}

void AudioChannel::FadeOutExcept(const std::string& clip, float fadeTime, float volume, float delay) {
    for (const Record& record : _playingAudio) {
        if (record->ClipName != clip) Fade(record->Source, fadeTime, volume, delay);
    }
}

void AudioChannel::StopWatcher(const Ref<AudioSource>& source) {
    for (const Record& record : _playingAudio) {
        // The watcher is what notices a sound's end, so stopping it keeps a stop from counting as
        // a completion.
        if (record->Source == source) record->AudioTimer.Stop();
    }
}

void AudioChannel::StopSource(const Ref<AudioSource>& source) {
    // The watcher goes first, before the clip it watches is taken away.
    StopWatcher(source);
    Tween::KillAll(source);
    // `Stop()` and `StopAllExcept` pass over a source without a clip.
    source->SetClip(nullptr);
}

void AudioChannel::Stop() {
    if (AmountOfSources != 1 || !_audioSources.front()->Clip()) return;
    StopWatcher(_audioSources.front());
    // Unlike `StopSource`, this leaves the clip on the source and its tweens running.
    _audioSources.front()->Stop();
}

void AudioChannel::Stop(const std::string& clip) {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (Holds(*source, clip)) StopSource(source);
    }
}

void AudioChannel::StopAll() {
    // Waiting plays go first, or a later queue update could start one on a source freed here.
    ClearQueue();
    for (const Ref<AudioSource>& source : _audioSources) StopSource(source);
    // Comes last, since `StopWatcher` reaches the timers through these records.
    _playingAudio.clear();
}

void AudioChannel::StopAllExcept(const std::string& sound) {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source->Clip() && !Holds(*source, sound)) StopSource(source);
    }
}

void AudioChannel::PauseAudio() {
    for (const Record& record : _playingAudio) {
        // Noted before the pause, so that `ResumeAudio` wakes only what was sounding and not what
        // had finished.
        record->WasPlaying = record->Source->IsPlaying();
        record->Source->Pause();
    }
}

void AudioChannel::ResumeAudio() {
    for (const Record& record : _playingAudio) {
        if (record->WasPlaying) record->Source->Resume();
    }
}

void AudioChannel::Mute(bool muted) {
    _muted = muted;
    for (const Ref<AudioSource>& source : _audioSources) source->Mute = muted;
}

float AudioChannel::ConvertLinearToDecibels(float val) {
    // 1 gives 0 dB, 0.5 about -6 and 0.1 gives -20.
    return val > 0 ? 20 * std::log10(val) : kSilentDecibels;
}

void AudioChannel::SetVolume(float volume) {
    // Zero is not remembered, so `_lastVolume` keeps the level from before a silence.
    if (volume != 0) _lastVolume = volume;
    SetDecibels(ConvertLinearToDecibels(volume));
}

void AudioChannel::SetVolume(float volume, float time) {
    if (volume != 0) _lastVolume = volume;
    // The tween runs in decibels, not in linear volume: on the way from 1 to 0.1 it passes -10 dB,
    // which is about 0.32.
    Tween::To(this, [this] { return GetVolume(); }, [this](float decibels) { SetDecibels(decibels); }, ConvertLinearToDecibels(volume), time);
}

void AudioChannel::SetVolume(const std::string& clip, float volume) {
    if (const Record record = GetAudioForClip(clip)) record->Source->Volume = volume;
}

float AudioChannel::GetVolume() const {
    // Without a mixer nothing is turned down, which reads as 0 dB.
    return _audioMixer.Mixer ? _audioMixer.Mixer->GetFloat(_exposedVolumeKey) : HIGHEST_VOLUME;
}

void AudioChannel::SetDecibels(float decibels) {
    if (_audioMixer.Mixer) _audioMixer.Mixer->SetFloat(_exposedVolumeKey, decibels);
}
