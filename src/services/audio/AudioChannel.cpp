/*
 * Plays clips on a fixed set of sources and reports when each sound starts and ends. The `Play`
 * variants load their clip if they have to and meet in `PlayClip`, which picks a source; the voice
 * channel also waits there for a pause or a fade to end. `PlayAudio` then starts the source, fills
 * in its record and runs a routine that follows the sound, raises the events and moves the queue
 * on. Records belong to sources and are reused, and `Setup` must run before anything is played
 * because it makes the sources.
 */
#include "services/audio/AudioChannel.h"

#include "app/startup/Services.h"
#include "platform/device/Device.h"
#include "services/audio/SoundManager.h"
#include "services/content/AddressablesService.h"

namespace {

// Serves as both the length of the fade and the wait before the next voice, so the two must stay
// equal.
constexpr float kInterruptFade = 0.15f;
constexpr float kPollInterval = 0.1f;
/// A sound whose clip did not load still starts and ends, after this long and this much longer.
constexpr float kSilentStart = 2;
constexpr float kSilentLength = 1;

// With no sound service the game counts as running, so waits on this cannot hang for lack of one.
bool IsGamePaused() {
    return Services::Sound() && Services::Sound()->AppPaused;
}

}  // namespace

void AudioChannel::Setup(AudioMixerGroup mixer, std::string volumeKey) {
    _audioMixer = std::move(mixer);
    _exposedVolumeKey = std::move(volumeKey);
    // The mixer must be set by now, because each source takes it as its output here.
    GenerateAudioSources();
    // Where the highest volume is 0, this maps the range to 0 to 1: with limits of -80 and 0, for
    // example, -20 would give -20 / 80 + 1 = 0.75.
    _lastVolume = GetVolume() / (HIGHEST_VOLUME - LOWEST_VOLUME) + 1;
}

void AudioChannel::GenerateAudioSources() {
    _audioSources.clear();
    for (int i = 1; i <= AmountOfSources; ++i) {
        const Ref<AudioSource> source = Node::Create(fmt::format("AudioSource{}", i), this)->Add<AudioSource>();
        source->Output = _audioMixer;
        _audioSources.push_back(source);
    }
}

// Gives the first idle source, or else the one that has played the largest part of its clip: 9 s
// of 10 (0.9) is taken before 50 s of 60 (0.83). It does not stop that source, so the caller must
// expect one that is still playing. The list must not be empty.
Ref<AudioSource> AudioChannel::GetNextAvailableAudioSource() const {
    Ref<AudioSource> furthest = _audioSources.front();
    if (AmountOfSources == 1) return furthest;
    float furthestProgress = 0;
    for (const Ref<AudioSource>& source : _audioSources) {
        if (!source->IsPlaying()) return source;
        const float progress = source->Position() / source->Clip()->Length();
        if (progress > furthestProgress) {
            furthest = source;
            furthestProgress = progress;
        }
    }
    Log::Info("No Free Sources, Removing Clip --> {}", furthest->Clip()->AssetName());
    return furthest;
}

// Finds the source's record or adds one, so there is one for each source. A caller that holds on
// to a record will see it change when the next sound uses that source.
AudioChannel::Record AudioChannel::GetPlayingVOForSource(const Ref<AudioSource>& source) {
    for (const Record& record : _playingAudio) {
        if (record->Source == source) return record;
    }
    const Record record = _playingAudio.emplace_back(std::make_shared<AudioVO>());
    record->Source = source;
    return record;
}

Pending<AudioChannel::Record> AudioChannel::Play(const std::string& clip, float volume, bool loop, float delay,
                                                 float pitch, Callback<> onStart) {
    return StartTask(*this, PlayByName(clip, {volume, loop, delay, pitch, std::move(onStart)}));
}

Pending<AudioChannel::Record> AudioChannel::Play(const AssetReference& clip, float volume, bool loop, float delay,
                                                 float pitch, Callback<> onStart) {
    return StartTask(*this, PlayByReference(clip, {volume, loop, delay, pitch, std::move(onStart)}));
}

// The clip is already there, so this overload needs no task and returns the record itself.
AudioChannel::Record AudioChannel::Play(AssetPtr<AudioClip> clip, float volume, bool loop, float delay, float pitch,
                                        Callback<> onStart) {
    return PlayClip(std::move(clip), {volume, loop, delay, pitch, std::move(onStart)});
}

Pending<AssetPtr<AudioClip>> AudioChannel::PreloadClip(const std::string& clip) {
    return Services::Addressables()->LoadAssetAsync<AudioClip>(clip);
}

// `clip` only names the sound in the log and the record; what gets loaded is decided by `key` and
// `variant`.
Pending<AudioChannel::Record> AudioChannel::PlayFromAssetBundleAsync(std::string clip, std::string key,
                                                                     std::string variant, float volume, bool loop,
                                                                     float delay, float pitch, Callback<> onPlayStart) {
    return StartTask(*this, PlayByKeys(clip, {key, variant}, {volume, loop, delay, pitch, std::move(onPlayStart)}));
}

// The two callbacks differ in time: `callback` gets the record once the clip has been handed to a
// source, while `onPlayStart` runs when the start of the sound is reported, after any delay.
void AudioChannel::PlayFromAssetBundle(std::string clip, std::string key, std::string variant, float volume, bool loop,
                                       float delay, float pitch, Callback<const Record&> callback,
                                       Callback<> onPlayStart) {
    PlayFromAssetBundleAsync(clip, key, variant, volume, loop, delay, pitch, onPlayStart).Then(std::move(callback));
}

void AudioChannel::PlayOnce(const std::string& clip, float volume, bool loop, float delay, float pitch) {
    // Asks what the sources hold, not what they play, so a finished sound still blocks a repeat
    // while its clip is set.
    const bool held =
        std::ranges::any_of(_audioSources, [&](const Ref<AudioSource>& source) { return Holds(*source, clip); });
    if (!held) Play(clip, volume, loop, delay, pitch);
}

void AudioChannel::PlayRandom(float volume, bool loop, float delay, const std::vector<std::string>& clip) {
    if (!clip.empty()) Play(clip[Random::Range(0, static_cast<int>(clip.size()))], volume, loop, delay);
}

// Takes its arguments by value, since the coroutine may outlive the caller's strings. An unknown
// name gives a null record.
Task<AudioChannel::Record> AudioChannel::PlayByName(std::string name, Playback playback) {
    const auto path = SoundPaths::Paths().find(name);
    if (path == SoundPaths::Paths().end()) {
        if (Device::IsDebugBuild()) Log::Error("[{}] NO AUDIO CLIP CALLED {} FOUND!", GetTypeName(), name);
        co_return nullptr;
    }
    std::vector<std::string> keys = {path->second};
    co_return co_await PlayByKeys(name, std::move(keys), playback);
}

Task<AudioChannel::Record> AudioChannel::PlayByKeys(std::string name, std::vector<std::string> keys,
                                                    Playback playback) {
    const AssetPtr<AudioClip> clip = co_await Services::Addressables()->LoadFirstValidAssetAsync<AudioClip>(keys);
    if (!clip) Log::Warning("The sound {} did not load", name);
    // A clip that failed to load is played all the same, as silence, so that its start and end are
    // still reported to those who wait for them.
    const Record record = PlayClip(clip, playback);
    // Replaces the asset's name, set in `PlayAudio`, with the one the caller asked for, which is
    // what a search by name will use.
    record->ClipName = name;
    co_return record;
}

// Unlike a load by name, a failed load here plays no silence: the result is null and no events
// follow.
Task<AudioChannel::Record> AudioChannel::PlayByReference(AssetReference reference, Playback playback) {
    const AssetPtr<AudioClip> clip = co_await Services::Addressables()->LoadAssetFromReference<AudioClip>(reference);
    if (!clip) co_return nullptr;
    const Record record = PlayClip(clip, playback);
    record->ClipName = clip->AssetName();
    record->AssetReferenceName = reference.Key;
    co_return record;
}

// On the voice channel the sound may start later than this returns, so the record may not describe
// the new sound yet. Other channels start at once and cut whatever their source was playing.
AudioChannel::Record AudioChannel::PlayClip(AssetPtr<AudioClip> clip, Playback playback) {
    const Ref<AudioSource> source = GetNextAvailableAudioSource();
    if (GetNode().Name() != kVoiceName) return PlayAudio(source, clip, playback);

    if (source->IsPlaying()) {
        FadeOutAndStop(kInterruptFade);
        Run(ContinuePlayingInterruptedVO(source, clip, playback));
    } else {
        Run(WaitUntilUnPauseToPlayVO(source, clip, playback));
    }
    return GetPlayingVOForSource(source);
}

Routine AudioChannel::ContinuePlayingInterruptedVO(Ref<AudioSource> source, AssetPtr<AudioClip> clip,
                                                   Playback playback) {
    co_await Until([] { return !IsGamePaused(); });
    // Lets the old voice finish its fade, which would otherwise act on the new one.
    co_await Seconds(kInterruptFade);
    PlayAudio(source, clip, playback);
}

Routine AudioChannel::WaitUntilUnPauseToPlayVO(Ref<AudioSource> source, AssetPtr<AudioClip> clip, Playback playback) {
    co_await Until([] { return !IsGamePaused(); });
    PlayAudio(source, clip, playback);
}

AudioChannel::Record AudioChannel::PlayAudio(Ref<AudioSource> source, AssetPtr<AudioClip> clip, Playback playback) {
    // A sound that is cut must not be reported complete when its successor ends.
    StopSource(source);
    source->SetClip(clip);
    source->Volume = playback.Volume;
    source->Loop = playback.Loop;
    source->Pitch = playback.Pitch;
    // A negative delay starts inside the clip: -2 sets the position to 2 s and the delay to 0. The
    // record below then gets 0 as well, so the start is not reported late.
    if (playback.Delay < 0) source->SetPosition(-std::exchange(playback.Delay, 0));
    source->Play(playback.Delay);

    const Record record = GetPlayingVOForSource(source);
    if (clip) record->ClipName = clip->AssetName();
    record->Loop = playback.Loop;
    record->Volume = playback.Volume;
    record->Delay = playback.Delay;
    record->OnPlayEvent = std::move(playback.OnStart);
    record->AudioTimer = Run(WaitTillUnPausedForComplete(record));
    if (Services::Sound()) Services::Sound()->MuteOverride();
    return record;
}

Routine AudioChannel::WaitTillUnPausedForComplete(Record record) {
    const Ref<AudioSource> source = record->Source;
    // This wait also gives `PlayByKeys` time to put its own name on the record before it is read.
    co_await RealSeconds(kPollInterval);
    // Copied because the record is shared and may carry another sound's name by the time this one
    // completes.
    const std::string name = record->ClipName;
    const AssetPtr<AudioClip> clip = source->Clip();
    // Comes on top of the first wait, so a delay of 1 s reports the start after about 1.1 s. A
    // missing clip uses its fixed time whatever the delay.
    if (const float wait = clip ? record->Delay : kSilentStart; wait > 0) co_await RealSeconds(wait);
    OnAudioStarted.Raise(name);
    // Emptied before it is called, so it runs once, and a callback that plays another sound on
    // this source does not lose the new handler.
    std::exchange(record->OnPlayEvent, {})();

    const float duration = clip ? clip->Length() : kSilentLength;
    // A real clip also ends when its source stops early. A missing clip has nothing playing, so
    // only its length ends the loop.
    for (float progress = 0; progress < duration && (source->IsPlaying() || !clip);) {
        // A pause holds progress still, except on the help voice channel, which goes on through
        // it.
        if (!IsGamePaused() || GetNode().Name() == kHelpVoiceName)
            progress = clip ? source->Position() : progress + Time::Delta();
        co_await RealSeconds(kPollInterval);
    }
    // The sound is over, so the next one on this source does not cut it.
    record->AudioTimer = {};
    // The queue moves on first, so listeners to the completion find it already updated.
    co_await UpdateAudioQueue();
    OnAudioComplete.Raise(name);
}

bool AudioChannel::Holds(const AudioSource& source, const std::string& clip) {
    return source.Clip() && source.Clip()->AssetName() == clip;
}

// Needs the source to be playing as well as holding the clip, and compares with the asset's name,
// not the name on the record.
bool AudioChannel::IsPlaying(const std::string& sound) const {
    return std::ranges::any_of(
        _audioSources, [&](const Ref<AudioSource>& source) { return source->IsPlaying() && Holds(*source, sound); });
}

AudioChannel::Record AudioChannel::GetAudioForClip(const std::string& clip) const {
    // A source that played it earlier keeps the name, and must not hide the one that plays it now.
    for (const Record& record : _playingAudio) {
        if (record->ClipName == clip && record->Source->IsPlaying()) return record;
    }
    // With none playing, the first record of that name is returned even though its sound is over;
    // null means that no record has it.
    const auto found = std::ranges::find(_playingAudio, clip, &AudioVO::ClipName);
    return found == _playingAudio.end() ? nullptr : *found;
}

// Matches the key that `PlayByReference` stores, and does not ask whether the sound is still
// playing.
AudioChannel::Record AudioChannel::GetAudioForClip(const AssetReference& clip) const {
    const auto found = std::ranges::find(_playingAudio, clip.Key, &AudioVO::AssetReferenceName);
    return found == _playingAudio.end() ? nullptr : *found;
}

// Goes by the order of the sources, not by which started first, and accepts one that holds a clip
// without playing it. It can add a record for that source, so it is not const.
AudioChannel::Record AudioChannel::GetFirstPlayingVO() {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (source->Clip()) return GetPlayingVOForSource(source);
    }
    return nullptr;
}
