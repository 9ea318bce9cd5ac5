#pragma once

#include <vector>

#include "platform/animation/AnimationClip.h"

namespace platform {

/// The values under one node that a set of clips drives, each with the value it had at rest.
class Puppet {
public:
    /// One entry for each driven value.
    using Pose = std::vector<Vec4>;

    /// Finds what the tracks drive under `root`, skipping what is not there, and returns their number for `Sample`.
    /// The tracks must outlive the puppet.
    int Bind(Node& root, const ClipTracks& tracks);

    const Pose& Rest() const { return _rest; }
    /// Blends the values that those tracks have at `time` into `pose`.
    void Sample(int bound, float time, float weight, Pose& pose) const;
    /// Moves `pose` towards `other`, angles the shorter way round.
    void Blend(Pose& pose, const Pose& other, float weight) const;
    void Apply(const Pose& pose) const;

private:
    struct Channel {
        AnyRef Target;
        ClipTrack::Kind What = ClipTrack::Kind::Position;
        ValueRef Field;
        /// The parts that no track keys are left to the game.
        std::array<bool, 4> Driven{};
    };
    struct BoundTrack {
        const ClipTrack* Track;
        size_t Channel;
    };

    static std::optional<Channel> Resolve(Node& root, const ClipTrack& track);
    static Vec4 Read(const Channel& channel);
    static void Write(const Channel& channel, Vec4 value);
    float Mix(size_t channel, float from, float to, float weight) const;

    std::vector<Channel> _channels;
    Pose _rest;
    std::vector<std::vector<BoundTrack>> _bound;
};

}  // namespace platform
