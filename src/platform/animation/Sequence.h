#pragma once

#include "platform/animation/AnimationClip.h"

namespace platform {

/// Something of the game's own that a sequence scrubs through, such as a face clip.
class SequenceClip : public Asset {
public:
    /// Every frame while it lasts. `bound` is its track's node, if that has one.
    virtual void Evaluate(Ref<Node> bound, float time) = 0;

    PLATFORM_ASSET(SequenceClip, Asset, ())
};

/// A game clip's place in a sequence.
struct SequenceSlot {
    AssetPtr<SequenceClip> Clip;
    float At = 0;
    /// Until the sequence's end, if it is 0.
    float For = 0;

    PLATFORM_RECORD(SequenceSlot, (Clip, At, For))
};

/// What a sequence does to the one node that is bound to the track.
struct SequenceTrack {
    /// Keys on the sequence's clock, as in a clip. They win over an animator's, and the last pose stays.
    ClipTracks Animate;
    /// Messages for the node, as in a clip.
    Cues Events;
    /// Spans `[from, to]`, or `[from]` for one that never ends; outside them the node is inactive.
    std::vector<std::vector<float>> Active;
    std::vector<SequenceSlot> Clips;

    PLATFORM_RECORD(SequenceTrack, (Animate, Events, Active, Clips))
};

/// A cut-scene: named tracks, which its player binds to nodes, and signals. See docs/animation.md.
class Sequence final : public Asset {
public:
    /// At least up to the last key, event, span and signal.
    float Length = 0;
    OrderedMap<std::string, SequenceTrack> Tracks;
    Cues Signals;

    void OnLoaded() override;

    PLATFORM_ASSET(Sequence, Asset, (Length, Tracks, Signals))
};

}  // namespace platform
