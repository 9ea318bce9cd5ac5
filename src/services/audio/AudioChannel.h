#pragma once

#include "services/audio/AudioVO.h"

/// Carries the name of the clip.
using AudioEvent = Event<const std::string&>;

/// A fixed pool of sources that play into one group of the mixer. A play that must load its clip first returns a
/// `Pending`, which may be awaited or left.
class AudioChannel : public Component {
public:
    using Record = std::shared_ptr<AudioVO>;

    static constexpr float LOWEST_VOLUME = -80;
    static constexpr float HIGHEST_VOLUME = 0;
    /// The two names that give a channel rules of its own.
    static constexpr const char* kVoiceName = "VO GROUP";
    static constexpr const char* kHelpVoiceName = "HELP VO GROUP";

    AudioEvent OnAudioComplete;
    AudioEvent OnAudioStarted;
    int AmountOfSources = 1;

    void Setup(AudioMixerGroup mixer, std::string volumeKey);

    // Playing. A negative delay starts at once, that far into the clip.

    /// By a name of `Sounds`.
    Pending<Record> Play(const std::string& clip, float volume = 1, bool loop = false, float delay = 0, float pitch = 1, Callback<> onStart = {});
    Pending<Record> Play(const AssetReference& clip, float volume = 1, bool loop = false, float delay = 0, float pitch = 1, Callback<> onStart = {});
    Record Play(AssetPtr<AudioClip> clip, float volume = 1, bool loop = false, float delay = 0, float pitch = 1, Callback<> onStart = {});
    Pending<AssetPtr<AudioClip>> PreloadClip(const std::string& clip);
    /// Plays the first of two content keys that loads, under the name `clip`.
    Pending<Record> PlayFromAssetBundleAsync(std::string clip, std::string key, std::string variant, float volume = 1, bool loop = false, float delay = 0, float pitch = 1, Callback<> onPlayStart = {});
    void PlayFromAssetBundle(std::string clip, std::string key, std::string variant, float volume = 1, bool loop = false, float delay = 0, float pitch = 1, Callback<const Record&> callback = {}, Callback<> onPlayStart = {});
    /// Does nothing while any source holds that clip, even a finished one.
    void PlayOnce(const std::string& clip, float volume = 1, bool loop = false, float delay = 0, float pitch = 1);
    void PlayRandom(float volume, bool loop, float delay, const std::vector<std::string>& clip);

    // The queue. A channel with several sources plays at once instead.

    Pending<Record> PlayQueued(const std::string& clip, float volume = 1, bool loop = false, float delay = 0);
    Pending<Record> PlayQueuedFromAssetBundle(std::string clip, std::string assetBundle, std::string variant, float volume = 1, bool loop = false, float delay = 0);
    void ClearQueue();
    void RemoveFromQueue(const std::string& clip);

    // Look-ups.

    bool IsPlaying(const std::string& sound) const;
    Record GetAudioForClip(const std::string& clip) const;
    Record GetAudioForClip(const AssetReference& clip) const;
    Record GetFirstPlayingVO();
    /// A free source, or else the one that is furthest through its clip.
    Ref<AudioSource> GetNextAvailableAudioSource() const;

    // Fades, on game time.

    void FadeInAndPlay(const std::string& clip, float fadeTime, float volume = 1, bool loop = false, float delay = 0);
    void FadeInAndPlay(const AssetReference& clip, float fadeTime, float volume = 1, bool loop = false, float delay = 0);
    void FadeInAndPlay(AssetPtr<AudioClip> clip, float fadeTime, float volume = 1, bool loop = false, float delay = 0);
    /// Everything on the channel; this one runs on real time.
    void FadeOutAndStop(float fadeTime, float volume = 0, float delay = 0);
    void FadeOutAndStop(const std::string& clip, float fadeTime, float volume = 0, float delay = 0);
    void FadeOutAndStopExcept(const std::string& clipToKeep, float fadeTime, float volume = 0, float delay = 0);
    void FadeOutAndStopExcept(const AssetReference& clipToKeep, float fadeTime, float volume = 0, float delay = 0);
    void FadeOut(const std::string& clip, float fadeTime, float volume = 0, float delay = 0);
    void FadeOut(float fadeTime, float volume = 0, float delay = 0);
    void FadeOutExcept(const std::string& clip, float fadeTime, float volume = 0, float delay = 0);

    // Stops, which raise no completion event.

    /// Only on a channel with one source.
    void Stop();
    void Stop(const std::string& clip);
    void StopAll();
    void StopAllExcept(const std::string& sound);

    void PauseAudio();
    void ResumeAudio();
    void Mute(bool muted);
    bool IsMuted() const { return _muted; }

    /// Linear, from 0 to 1. Channels that share a mixer parameter change together.
    void SetVolume(float volume);
    void SetVolume(float volume, float time);
    void SetVolume(const std::string& clip, float volume);
    /// In decibels.
    float GetVolume() const;

private:
    /// The arguments of a play.
    struct Playback {
        float Volume;
        bool Loop;
        float Delay;
        float Pitch;
        Callback<> OnStart;
    };

    void GenerateAudioSources();
    Task<Record> PlayByName(std::string name, Playback playback);
    Task<Record> PlayByReference(AssetReference reference, Playback playback);
    Task<Record> PlayByKeys(std::string name, std::vector<std::string> keys, Playback playback);
    Record PlayClip(AssetPtr<AudioClip> clip, Playback playback);
    Record PlayAudio(Ref<AudioSource> source, AssetPtr<AudioClip> clip, Playback playback);
    Routine ContinuePlayingInterruptedVO(Ref<AudioSource> source, AssetPtr<AudioClip> clip, Playback playback);
    Routine WaitUntilUnPauseToPlayVO(Ref<AudioSource> source, AssetPtr<AudioClip> clip, Playback playback);
    Routine WaitTillUnPausedForComplete(Record record);
    Record GetPlayingVOForSource(const Ref<AudioSource>& source);

    Record Enqueue(const std::string& clip, float volume, bool loop, float delay);
    Record GetNextAvailableAudioVO();
    Routine WaitFrameToUpdateQueue();
    Routine UpdateAudioQueue();

    void FadeIn(const Record& record, float fadeTime, float volume, float delay);
    void FadeAndStop(const Record& record, float fadeTime, float volume, float delay, bool realTime = false);
    void StopSource(const Ref<AudioSource>& source);
    void StopWatcher(const Ref<AudioSource>& source);
    void SetDecibels(float decibels);
    static bool Holds(const AudioSource& source, const std::string& clip);
    static float ConvertLinearToDecibels(float val);

    std::vector<Record> _queuedAudio;
    bool _startingQueued = false;
    /// One for each source that has played.
    std::vector<Record> _playingAudio;
    AudioMixerGroup _audioMixer;
    std::vector<Ref<AudioSource>> _audioSources;
    std::string _exposedVolumeKey;
    bool _muted = false;
    float _lastVolume = 1;

    PLATFORM_COMPONENT(AudioChannel, Component, (AmountOfSources))
};
