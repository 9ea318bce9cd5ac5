/*
 * Runs a sequence in two steps a frame: `Advance` moves its clock, switches nodes on and off and
 * sends events and signals, then `ShowPose` writes clips and keyed values. `Play` sets up unbound
 * tracks, `Bind` gives them nodes, and the clock first moves in a later frame. What belongs to one
 * run sits in a shared `Playback`, so a step can finish on it even if a callback stops, replaces
 * or destroys the player.
 */
#include "platform/animation/SequencePlayer.h"

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Puppet.h"
#include "platform/animation/Sequence.h"
#include "platform/animation/SignalReceiver.h"
#include "platform/core/Check.h"
#include "platform/core/Time.h"

namespace platform {

/// One playing of a sequence. A step holds on to it, since a signal may replace it or destroy the player.
struct SequencePlayer::Playback {
    struct Binding {
        const SequenceTrack* Track = nullptr;
        Ref<Node> Target;
        Puppet Figure;
    };

    // The bindings and their figures point into this asset's tracks, so it has to stay as long as
    // they do.
    AssetPtr<Sequence> Source;
    OrderedMap<std::string, Binding> Bindings;
    int64_t StartFrame = 0;
    float Now = 0;
    // Below 0, so that an event at time 0 lies inside the first stretch sent.
    float EventsSentUpTo = -1;
    size_t SignalsFired = 0;
    Puppet::Pose Pose;

    void Activate(float time) const {
        const auto covers = [time](const std::vector<float>& span) {
            // The end is left out: [2, 5] is active at 2 but no longer at 5, while [2] stays
            // active.
            return time >= span.front() && (span.size() == 1 || time < span.back());
        };
        for (const auto& [name, binding] : Bindings) {
            if (!binding.Target || binding.Track->Active.empty()) continue;
            binding.Target->SetActive(std::ranges::any_of(binding.Track->Active, covers));
        }
    }

    void ShowPose() {
        for (const auto& [name, binding] : Bindings) {
            for (const SequenceSlot& slot : binding.Track->Clips) {
                // Here the end counts, so a slot that ends with the sequence still gets its last
                // moment: from 2 for 3 seconds, it is evaluated at 5 with time 3.
                const bool covers = Now >= slot.At && (slot.For == 0 || Now <= slot.At + slot.For);
                if (covers && slot.Clip) slot.Clip->Evaluate(binding.Target, Now - slot.At);
            }
            if (!binding.Target) continue;
            // The buffer is shared by the bindings, so each starts it afresh from its own rest
            // values.
            Pose = binding.Figure.Rest();
            binding.Figure.Sample(0, Now, 1, Pose);
            binding.Figure.Apply(Pose);
        }
    }

    void MoveTo(float time) {
        Now = time;
        Activate(time);
        // Each call takes up where the last ended: going from 0.9 to 1.1 with a signal at 1.0
        // sends 0.9 to 1.0, then 1.0 to 1.1.
        const float from = std::exchange(EventsSentUpTo, time);
        for (const auto& [name, binding] : Bindings) binding.Track->Events.Send(binding.Target, from, time);
    }
};

void SequencePlayer::Play(const AssetPtr<Sequence>& sequence) {
    Stop();
    if (!sequence) return;
    _playback = std::make_shared<Playback>();
    _playback->Source = sequence;
    _playback->StartFrame = Time::Frame();
    for (const auto& [name, track] : sequence->Tracks) _playback->Bindings[name].Track = &track;
    AnimationSystem::Join(AnimationSystem::Get().SequencePlayers, this);
}

void SequencePlayer::Stop() {
    _paused = false;
    // Cleared before nodes are switched, so code that this sets off finds the player stopped.
    if (const std::shared_ptr<Playback> playback = std::exchange(_playback, nullptr)) {
        playback->Activate(playback->Source->Length);
    }
}

float SequencePlayer::CurrentTime() const {
    return _playback ? _playback->Now : 0;
}

std::vector<std::string> SequencePlayer::TrackNames() const {
    std::vector<std::string> names;
    if (!_playback) return names;
    for (const auto& [name, binding] : _playback->Bindings) names.push_back(name);
    return names;
}

void SequencePlayer::Bind(std::string_view track, NodeRef node) {
    Playback::Binding* binding = _playback ? _playback->Bindings.Find(std::string(track)) : nullptr;
    if (!binding) return;
    binding->Target = node;
    // A fresh figure drops the earlier node's channels, and its first set of tracks is the 0 that
    // `ShowPose` samples.
    binding->Figure = {};
    if (node) binding->Figure.Bind(*node, binding->Track->Animate);
}

void SequencePlayer::Advance() {
    const std::shared_ptr<Playback> playback = _playback;
    if (!playback || _paused) return;
    // The frame of the call only sets the stage.
    if (playback->StartFrame == Time::Frame()) return playback->Activate(0);

    const Ref<SequencePlayer> self = this;
    // Asked again after callbacks; `self` comes first because the rest reads members of a player
    // that may be gone.
    const auto goesOn = [&] { return self && _playback == playback && !_paused; };
    const float length = playback->Source->Length;
    const float until = std::min(playback->Now + Time::Delta(), length);
    const std::vector<Cue>& signals = playback->Source->Signals.All;
    // Relies on signals being in order of time, as it ends at the first that is not yet due.
    while (playback->SignalsFired < signals.size() && signals[playback->SignalsFired].Time <= until) {
        // Counted before it is received, so a signal that pauses the player does not fire again on
        // `Resume`.
        const Cue& signal = signals[playback->SignalsFired++];
        playback->MoveTo(signal.Time);
        playback->ShowPose();
        const Ref<SignalReceiver> receiver = self ? Get<SignalReceiver>() : nullptr;
        if (receiver) Guarded("a signal", [&] { receiver->Receive(signal.Name); });
        if (!goesOn()) return;
    }
    playback->MoveTo(until);
    if (until < length || !goesOn()) return;
    // The frame's later `ShowPose` will find no playback, so the final pose is written here.
    _playback = nullptr;
    playback->ShowPose();
}

void SequencePlayer::ShowPose() {
    if (const std::shared_ptr<Playback> playback = _playback) playback->ShowPose();
}

}  // namespace platform
