/*
 * Connects clip tracks to nodes, components and fields, and mixes their values in a Pose before
 * anything is written. Bind gives each distinct target one channel, shared by all clips that drive
 * it; Sample and Blend then work on poses by channel index, and Apply writes the result. Clips
 * have to be bound before they are sampled.
 */
#include "platform/animation/Puppet.h"

#include <cstring>

#include "platform/scene/Component.h"

namespace platform {
namespace {

using Kind = ClipTrack::Kind;

// Switches are mixed as numbers, and from this value on they count as on: 0.4 is off, 0.5 is on.
constexpr float kOnFrom = 0.5f;

Vec4 ReadField(ValueRef field) {
    if (field.Type->Kind == ValueKind::Bool) return Vec4(*static_cast<bool*>(field.Address));
    if (field.Type->Kind == ValueKind::Integer) return Vec4(static_cast<float>(*static_cast<int*>(field.Address)));
    Vec4 value(0);
    // Copies only as many floats as the field has; the other parts stay 0.
    std::memcpy(&value.x, field.Address, KeyedParts(*field.Type) * sizeof(float));
    return value;
}

void WriteField(ValueRef field, Vec4 value) {
    if (field.Type->Kind == ValueKind::Bool) {
        *static_cast<bool*>(field.Address) = value.x >= kOnFrom;
    } else if (field.Type->Kind == ValueKind::Integer) {
        *static_cast<int*>(field.Address) = RoundToInt(value.x);
    } else {
        std::memcpy(field.Address, &value.x, KeyedParts(*field.Type) * sizeof(float));
    }
}

}  // namespace

std::optional<Puppet::Channel> Puppet::Resolve(Node& root, const ClipTrack& track) {
    Ref<Node> node = root.Find(track.NodePath);
    // A track whose path does not lead anywhere from the root gets a second try among the
    // descendants.
    if (!node) node = root.FindDescendant(track.NodePath);
    if (!node) return std::nullopt;
    // Offset and Position share a channel, so clips that use either can be blended with each
    // other. The difference is made in Sample, by the track's own kind.
    if (track.ComponentType.empty()) return Channel{node, track.What == Kind::Offset ? Kind::Position : track.What};

    const Ref<Component> component = node->Get(track.ComponentType);
    if (!component) return std::nullopt;
    return Channel{component, track.What, track.What == Kind::Field ? FindValue(*component, track.FieldPath) : ValueRef{}};
}

// Returns the number under which Sample finds these tracks. Tracks without a target are left out.
// Channels are only ever appended, so earlier numbers stay valid, but a pose taken before a Bind
// may be too short afterwards.
int Puppet::Bind(Node& root, const ClipTracks& tracks) {
    std::vector<BoundTrack>& bound = _bound.emplace_back();
    for (const ClipTrack& track : tracks.All) {
        const std::optional<Channel> wanted = Resolve(root, track);
        if (!wanted) continue;
        const auto same = [&](const Channel& each) {
            return each.Target == wanted->Target && each.What == wanted->What &&
                   each.Field.Address == wanted->Field.Address;
        };
        const size_t index = std::ranges::find_if(_channels, same) - _channels.begin();
        if (index == _channels.size()) {
            _channels.push_back(*wanted);
            // The rest value is what the target holds when its channel is first made; a later clip
            // on the same channel does not change it.
            _rest.push_back(Read(*wanted));
        }
        // Angles do not read back as they were written, so a rotation is always written whole.
        for (int part = 0; part < 4; ++part) {
            _channels[index].Driven[part] |= track.Parts[part] || track.What == Kind::Rotation;
        }
        // Keeps a pointer to the track, so the tracks must outlive the puppet's use of them.
        bound.push_back({&track, index});
    }
    return static_cast<int>(_bound.size()) - 1;
}

float Puppet::Mix(size_t channel, float from, float to, float weight) const {
    if (weight >= 1) return to;
    const bool angle = _channels[channel].What == Kind::Rotation;
    // Angles go the short way: from 350 to 10 at weight 0.5 gives 350 + 20 * 0.5 = 360, not 180.
    return from + (angle ? std::remainder(to - from, 360.0f) : to - from) * weight;
}

void Puppet::Sample(int bound, float time, float weight, Pose& pose) const {
    for (const auto& [track, channel] : _bound[bound]) {
        for (int part = 0; part < 4; ++part) {
            if (!track->Parts[part]) continue;
            // An offset counts from the rest value: resting at 2 with a curve value of 0.5 gives
            // 2.5.
            const float base = track->What == Kind::Offset ? _rest[channel][part] : 0;
            pose[channel][part] = Mix(channel, pose[channel][part], base + track->Parts[part]->Evaluate(time), weight);
        }
    }
}

// Both poses must have the same channels, as the other is read by the same index.
void Puppet::Blend(Pose& pose, const Pose& other, float weight) const {
    for (size_t channel = 0; channel < pose.size(); ++channel) {
        for (int part = 0; part < 4; ++part) {
            pose[channel][part] = Mix(channel, pose[channel][part], other[channel][part], weight);
        }
    }
}

void Puppet::Apply(const Pose& pose) const {
    for (size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        // The target may have been destroyed since it was bound.
        if (!channel.Target) continue;
        // Parts that no clip drives are read back from the target, so values set by other code
        // survive. A rotation needs no reading, since Bind marks all of its parts as driven.
        Vec4 value = channel.What == Kind::Rotation ? Vec4(0) : Read(channel);
        for (int part = 0; part < 4; ++part) {
            if (channel.Driven[part]) value[part] = pose[i][part];
        }
        Write(channel, value);
    }
}

Vec4 Puppet::Read(const Channel& channel) {
    Object& target = *channel.Target.GetObject();
    switch (channel.What) {
        case Kind::Position:
        case Kind::Offset: return {static_cast<Node&>(target).LocalPosition(), 0};
        case Kind::Rotation: return {static_cast<Node&>(target).LocalEuler(), 0};
        case Kind::Scale: return {static_cast<Node&>(target).LocalScale(), 0};
        case Kind::Active: return Vec4(static_cast<Node&>(target).ActiveSelf());
        case Kind::Enabled: return Vec4(static_cast<Component&>(target).Enabled());
        case Kind::Field: return ReadField(channel.Field);
    }
    return Vec4(0);
}

void Puppet::Write(const Channel& channel, Vec4 value) {
    Object& target = *channel.Target.GetObject();
    switch (channel.What) {
        case Kind::Position:
        case Kind::Offset: return static_cast<Node&>(target).SetLocalPosition(Vec3(value));
        case Kind::Rotation: return static_cast<Node&>(target).SetLocalEuler(Vec3(value));
        case Kind::Scale: return static_cast<Node&>(target).SetLocalScale(Vec3(value));
        case Kind::Active: return static_cast<Node&>(target).SetActive(value.x >= kOnFrom);
        case Kind::Enabled: return static_cast<Component&>(target).SetEnabled(value.x >= kOnFrom);
        case Kind::Field:
            WriteField(channel.Field, value);
            // The value goes straight into the field's memory, so the component has to be told of
            // the change.
            return static_cast<Component&>(target).OnFieldsChanged();
    }
}

}  // namespace platform
