#pragma once

#include <array>

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Cues.h"
#include "platform/scene/Node.h"

namespace platform {

/// The keys of one value of one node.
struct ClipTrack {
    enum class Kind { Position, Offset, Rotation, Scale, Active, Enabled, Field };

    std::string NodePath;
    Kind What = Kind::Position;
    /// For `Enabled` and `Field`.
    std::string ComponentType;
    std::string FieldPath;
    /// A curve for each part of the value that is keyed.
    std::array<std::optional<AnimationCurve>, 4> Parts;
};

/// How many numbers a field of that type is keyed by; 0 if it cannot be animated.
int KeyedParts(const ValueType& type);

/// Tracks as they are authored: by node path, then by value.
struct ClipTracks {
    std::vector<ClipTrack> All;

    float Length() const;

    bool ReadJson(const Json& data);
    void WriteJson(Json& data) const;

private:
    std::shared_ptr<const Json> _authored;
};

/// Keyed values of a node and its descendants, and messages for that node. See docs/animation.md.
class AnimationClip final : public Asset {
public:
    /// Up to the last key or event, unless it is given.
    float Length = 0;
    bool Loop = false;
    ClipTracks Tracks;
    Cues Events;

    void OnLoaded() override;

    /// Where in the clip one is after playing it for `elapsed` seconds.
    float TimeAfter(float elapsed) const;
    /// Sends the events that lie after `from` and up to `to` seconds of playing; a negative `from` includes the start.
    void SendEvents(Ref<Node> receiver, float from, float to) const;

    PLATFORM_ASSET(AnimationClip, Asset, (Length, Loop, Tracks, Events))
};

}  // namespace platform
