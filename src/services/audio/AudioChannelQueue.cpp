/*
 * Plays sounds one after another on a channel with a single source. A queued play fills a record,
 * puts it at the back of `_queuedAudio` and, after a short wait, runs `UpdateAudioQueue`, which
 * plays the oldest waiting record if the source is idle. `Available` tells waiting records from
 * free ones, and `_startingQueued` keeps a second update out during a load. One update starts at
 * most one sound.
 */
#include "services/audio/AudioChannel.h"

namespace {

constexpr float kQueueDelay = 0.1f;

// Wraps a record that is already at hand, so that queued and loading plays return the same type.
Pending<AudioChannel::Record> Ready(AudioChannel::Record record) {
    const Pending<AudioChannel::Record> ready;
    ready.Complete(std::move(record));
    return ready;
}

}  // namespace

Pending<AudioChannel::Record> AudioChannel::PlayQueued(const std::string& clip, float volume, bool loop, float delay) {
    return AmountOfSources > 1 ? Play(clip, volume, loop, delay) : Ready(Enqueue(clip, volume, loop, delay));
}

Pending<AudioChannel::Record> AudioChannel::PlayQueuedFromAssetBundle(std::string clip, std::string assetBundle, std::string variant, float volume, bool loop, float delay) {
    if (AmountOfSources > 1) return PlayFromAssetBundleAsync(clip, assetBundle, variant, volume, loop, delay);
    const Record record = Enqueue(clip, volume, loop, delay);
    // Must follow `Enqueue`, which clears this flag. The update waits before it reads the record,
    // so these fields are set in time.
    record->FromAssetBundle = true;
    record->AssetBundle = std::move(assetBundle);
    record->Variant = std::move(variant);
    return Ready(record);
}

AudioChannel::Record AudioChannel::Enqueue(const std::string& clip, float volume, bool loop, float delay) {
    const Record record = GetNextAvailableAudioVO();
    record->ClipName = clip;
    record->FromAssetBundle = false;
    record->Volume = volume;
    record->Loop = loop;
    record->Delay = delay;
    Run(WaitFrameToUpdateQueue());
    return record;
}

AudioChannel::Record AudioChannel::GetNextAvailableAudioVO() {
    const auto free = std::ranges::find(_queuedAudio, true, &AudioVO::Available);
    const Record record = free == _queuedAudio.end() ? std::make_shared<AudioVO>() : *free;
    // A reused record moves to the back, behind those already waiting; for a new one this erases
    // nothing.
    std::erase(_queuedAudio, record);
    _queuedAudio.push_back(record);
    record->Available = false;
    // Keeps the callback of a record's former sound from running for the new one.
    record->OnPlayEvent = {};
    return record;
}

Routine AudioChannel::WaitFrameToUpdateQueue() {
    // The wait also gives the caller time to complete the returned record, for example with
    // `OnPlay`.
    co_await RealSeconds(kQueueDelay);
    co_await UpdateAudioQueue();
}

Routine AudioChannel::UpdateAudioQueue() {
    // A record that plays nothing is dropped, and the next one tried.
    while (!_startingQueued && !_queuedAudio.empty() && !GetNextAvailableAudioSource()->IsPlaying()) {
        const auto waiting = std::ranges::find(_queuedAudio, false, &AudioVO::Available);
        if (waiting == _queuedAudio.end()) co_return;
        const Record record = *waiting;

        // The source stays idle while the clip loads, which must not let a second update start it again.
        _startingQueued = true;
        // `record` shares ownership, so `next` stays valid even if `ClearQueue` empties the list
        // during the load.
        const AudioVO& next = *record;
        const Pending<Record> play = next.FromAssetBundle ? PlayFromAssetBundleAsync(next.ClipName, next.AssetBundle, next.Variant, next.Volume, next.Loop, next.Delay, next.Pitch, next.OnPlayEvent) : Play(next.ClipName, next.Volume, next.Loop, next.Delay, next.Pitch, next.OnPlayEvent);
        const Record played = co_await play;
        _startingQueued = false;

        record->Available = true;
        // Erased by value, because the list may have changed during the load and `waiting` may no
        // longer be valid.
        std::erase(_queuedAudio, record);
        if (!played) continue;
        // Lets a caller who kept the queued record reach the source that plays it.
        record->Source = played->Source;
        co_return;
    }
}

void AudioChannel::ClearQueue() {
    for (const Record& record : _queuedAudio) record->Available = true;
    _queuedAudio.clear();
}

void AudioChannel::RemoveFromQueue(const std::string& clip) {
    for (const Record& record : _queuedAudio) {
        // Only marks the record: updates skip it, and the next `Enqueue` may reuse it.
        if (record->ClipName == clip) record->Available = true;
    }
}
