/*
 * Turns authored JSON into one curve for each keyed part of a value, and maps playing time to clip
 * time and events. `ReadJson` walks node paths and value names; for each, `ReadTrack` strips a
 * part suffix, resolves the target and reads its curves. `OnLoaded` needs tracks and events to be
 * read already, since it may take `Length` from them, and `TimeAfter` and `SendEvents` then rely
 * on that length.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/ContentCheck.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

using Kind = ClipTrack::Kind;

/// Splits ".x" to ".w", or ".r" to ".a", off a name, and returns the number of that part.
std::optional<int> TakePart(std::string& name) {
    // Both families share the numbers 0 to 3 through the remainder by 4: ".b" is found at 6 and
    // gives 2.
    constexpr std::string_view kParts = "xyzwrgba";
    if (name.size() < 3 || name[name.size() - 2] != '.') return std::nullopt;
    const size_t index = kParts.find(name.back());
    if (index == kParts.npos) return std::nullopt;
    name.resize(name.size() - 2);
    return static_cast<int>(index % 4);
}

/// Fills in what the track drives, and returns how many parts that has; 0 if there is no such value.
int Identify(ClipTrack& track, const std::string& name) {
    static const std::pair<std::string_view, Kind> kNodeValues[] = {
        {"position", Kind::Position}, {"offset", Kind::Offset}, {"rotation", Kind::Rotation},
        {"scale", Kind::Scale},       {"active", Kind::Active},
    };
    for (const auto& [known, kind] : kNodeValues) {
        if (name != known) continue;
        track.What = kind;
        return kind == Kind::Active ? 1 : 3;
    }

    const size_t dot = name.find('.');
    const TypeInfo* type = dot == name.npos ? nullptr : TypeInfo::Find(name.substr(0, dot));
    if (!type) return 0;
    track.ComponentType = type->Name;
    track.FieldPath = name.substr(dot + 1);
    // "enabled" is settled before the field lookup, so the type need not list it as a field.
    track.What = track.FieldPath == "enabled" ? Kind::Enabled : Kind::Field;
    if (track.What == Kind::Enabled) return 1;
    const FieldInfo* field = type->FindField(track.FieldPath);
    return field ? KeyedParts(*field->Type) : 0;
}

std::optional<ClipTrack> ReadTrack(const std::string& path, std::string name, const Json& keys) {
    ClipTrack track{path};
    const std::optional<int> only = TakePart(name);
    const int parts = Identify(track, name);
    // Rejects unknown values, which have 0 parts, and suffixes beyond the value: "position.w" is
    // part 3 of 3.
    if (only.value_or(0) >= parts) return std::nullopt;
    for (int part = 0; part < parts; ++part) {
        if (only && part != *only) continue;
        // Keys under a suffixed name hold a single number: "position.y" fills `Parts[1]` from
        // number 0, while plain "position" fills parts 0 to 2 from numbers 0 to 2.
        if (!track.Parts[part].emplace().ReadPart(keys, only ? 0 : part)) return std::nullopt;
    }
    return track;
}

}  // namespace

int KeyedParts(const ValueType& type) {
    switch (type.Kind) {
        case ValueKind::Bool:
        case ValueKind::Float: return 1;
        case ValueKind::Integer: return type.Size == sizeof(int);
        case ValueKind::Floats:
        case ValueKind::Colour: return static_cast<int>(type.Size / sizeof(float));
        default: return 0;
    }
}

float ClipTracks::Length() const {
    float length = 0;
    for (const ClipTrack& track : All) {
        for (const auto& curve : track.Parts) length = std::max(length, curve ? curve->Length() : 0);
    }
    return length;
}

bool ClipTracks::ReadJson(const Json& data) {
    All.clear();
    // `WriteJson` returns this copy, so entries that could not be read survive saving, but changes
    // made to `All` are not written.
    _authored = std::make_shared<Json>(data);
    if (!data.is_object()) return false;
    for (const auto& [path, values] : data.items()) {
        if (!values.is_object()) return false;
        for (const auto& [name, keys] : values.items()) {
            if (std::optional<ClipTrack> track = ReadTrack(path, name, keys)) {
                All.push_back(std::move(*track));
            } else {
                // A bad entry costs only its own track; a wrong JSON shape fails the whole read.
                ReportContentProblem(name, "'" + name + "' of '" + path + "' cannot be animated, or has a bad key");
            }
        }
    }
    return true;
}

void ClipTracks::WriteJson(Json& data) const {
    data = _authored ? *_authored : Json::object();
}

void AnimationClip::OnLoaded() {
    if (Length <= 0) Length = std::max(Tracks.Length(), Events.Length());
    if (!Loop) return;
    for (ClipTrack& track : Tracks.All) {
        for (auto& curve : track.Parts) {
            if (curve) curve->JoinEnds();
        }
    }
}

float AnimationClip::TimeAfter(float elapsed) const {
    // A looping clip of length 0 takes the second branch, so nothing is wrapped by zero.
    return Loop && Length > 0 ? Wrap(elapsed, Length) : std::min(elapsed, Length);
}

void AnimationClip::SendEvents(Ref<Node> receiver, float from, float to) const {
    if (Events.All.empty()) return;
    if (!Loop || Length <= 0) return Events.Send(receiver, from, to);
    // Each loop touched gets the span in its own time. With length 2, playing from 1.5 to 4.5
    // sends 1.5 to 4.5, -0.5 to 2.5 and -2.5 to 0.5; the negative starts include events at 0.
    for (int loop = FloorToInt(std::max(from, 0.0f) / Length); loop <= FloorToInt(to / Length); ++loop) {
        const float start = static_cast<float>(loop) * Length;
        Events.Send(receiver, from - start, to - start);
    }
}

}  // namespace platform
