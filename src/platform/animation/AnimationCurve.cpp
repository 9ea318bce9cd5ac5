/*
 * Turns authored JSON into sorted keys with slopes, then finds the value at a time by searching
 * for the two keys around it. ReadPart replaces the whole curve, sorts the keys and calls
 * FindSlopes; JoinEnds comes after that, since it alone gives the end keys a slope. Evaluate
 * relies on the sorted order and on those slopes.
 */
#include "platform/animation/AnimationCurve.h"

#include "platform/animation/KeyTime.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

using Key = AnimationCurve::Key;

std::optional<float> PartOf(const Json& value, int part) {
    if (value.is_number()) return value.get<float>();
    if (value.is_boolean()) return value.get<bool>() ? 1.0f : 0.0f;
    if (value.is_array() && part < static_cast<int>(value.size())) return PartOf(value[part], 0);
    if (!value.is_string()) return std::nullopt;
    const std::optional<Color> color = Color::Parse(value.get<std::string>());
    return color ? std::optional(color->ToVec4()[part]) : std::nullopt;
}

float Gradient(const Key& from, const Key& to) {
    return to.Time > from.Time ? (to.Value - from.Value) / (to.Time - from.Time) : 0;
}

/// The harmonic mean, which keeps a cubic from overshooting; flat where the curve turns round.
float SlopeBetween(float before, float after) {
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is above zero even when two
    // keys share a time; of such a pair, the later one counts from that time on.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
    if (next == _keys.begin()) return next->Value;
    const Key& from = next[-1];
    if (next == _keys.end() || _stepped) return from.Value;

    const float span = next->Time - from.Time;
    const float t = (time - from.Time) / span;
    if (_ease) return LerpUnclamped(from.Value, next->Value, platform::Evaluate(*_ease, t));
    // The slope part of a cubic Hermite curve. It is zero at both keys, so it changes only how the
    // curve leaves and reaches them.
    const float bend = span * t * (1 - t) * (from.Slope * (1 - t) - next->Slope * t);
    return LerpUnclamped(from.Value, next->Value, t * t * (3 - 2 * t)) + bend;
}

bool AnimationCurve::ReadPart(const Json& data, int part) {
    *this = {};
    // A constant becomes a single key at 0, which Evaluate then holds at all times.
    if (!data.is_object()) return ReadPart(Json{{"0", data}}, part);
    for (const auto& [name, value] : data.items()) {
        if (name == "ease" && value.is_string()) {
            _stepped = value == "Step";
            _ease = EnumFromName<Ease>(value.get<std::string>());
            if (!_stepped && !_ease) return false;
            continue;
        }
        const std::optional<float> time = ParseKeyTime(name);
        const std::optional<float> number = PartOf(value, part);
        if (!time || !number) return false;
        // One boolean key makes the whole curve stepped, as there is nothing between on and off.
        _stepped |= value.is_boolean();
        _keys.push_back({*time, *number});
    }
    std::ranges::sort(_keys, {}, &Key::Time);
    FindSlopes();
    return true;
}

void AnimationCurve::WriteJson(Json& data) const {
    data = Json::object();
    for (const Key& key : _keys) data[Json(key.Time).dump()] = key.Value;
    if (_stepped || _ease) data["ease"] = _stepped ? "Step" : EnumName(*_ease);
}

void AnimationCurve::FindSlopes() {
    // The end keys are left out and keep slope 0. With gradients 1 and 3 on its two sides, an
    // inner key gets 2 * 1 * 3 / 4 = 1.5.
    for (size_t i = 1; i + 1 < _keys.size(); ++i) {
        _keys[i].Slope = SlopeBetween(Gradient(_keys[i - 1], _keys[i]), Gradient(_keys[i], _keys[i + 1]));
    }
}

void AnimationCurve::JoinEnds() {
    if (_keys.size() < 3 || _keys.front().Value != _keys.back().Value) return;
    _keys.front().Slope = SlopeBetween(Gradient(_keys.end()[-2], _keys.back()), Gradient(_keys[0], _keys[1]));
    _keys.back().Slope = _keys.front().Slope;
}

}  // namespace platform
