/*
 * Turns a time on a tween's clock into what it shows, and runs its callbacks. `PlayTo` and
 * `RewindTo` take a time that includes the delay, `ShowAt` splits it into a loop and a progress,
 * and each kind's `Show` applies those to a value, a node on a curve or the parts of a sequence. A
 * sequence calls `PlayTo` and `RewindTo` on its parts, so sequences can nest.
 */
#include "platform/tween/TweenState.h"

#include <ranges>

namespace platform {
namespace {

/// Frame lengths do not add up exactly, and a tween of nine frames should not need a tenth.
constexpr double kSlack = 1e-5;
constexpr int kSamplesPerLeg = 10;

}  // namespace

void TweenState::PlayTo(double time) {
    if (!Running() || time + kSlack < Delay) return;
    if (!std::exchange(_started, true)) Started();
    // A callback may kill the tween or destroy its target, so this is asked again after `Started`
    // and after `Updated`.
    if (!Running()) return;
    // A rewind resets `_started` but not `_begun`, so a replayed loop keeps the first start value.
    if (!std::exchange(_begun, true)) {
        const float distance = Begin();
        if (SpeedBased) Seconds = Seconds > 0 ? distance / Seconds : 0;
    }
    const bool atEnd = ShowAt(time, true);
    if (Running()) Updated();
    if (!atEnd || !Running()) return;
    // Set before the callback, so that `Running` is already false inside it.
    _complete = true;
    Completed();
}

void TweenState::RewindTo(double time) {
    if (!_started || !Target) return;
    _complete = ShowAt(time, false);
    _started = time >= Delay;
}

bool TweenState::ShowAt(double time, bool forwards) {
    const double played = time - Delay;
    const bool endless = Loops == Tween::kForever;
    const int loops = std::max(Loops, 1);
    if (!endless && played + kSlack >= static_cast<double>(Seconds) * loops) {
        Show(loops - 1, 1, forwards);
        return true;
    }
    // With a delay of 1 and loops of 2 seconds, time 4.5 gives 3.5 / 2 = 1.75 turns: loop 1 at
    // progress 0.75.
    const double turns = Seconds > 0 ? std::max(played, 0.0) / Seconds : 0;
    Show(static_cast<int>(turns), static_cast<float>(turns - std::floor(turns)), forwards);
    return false;
}

float TweenState::EasedShare(int loop, float progress) const {
    if (LoopKind == Loop::Yoyo && loop % 2 == 1) progress = 1 - progress;
    return Evaluate(Shape, progress) + (LoopKind == Loop::Add ? static_cast<float>(loop) : 0);
}

float ValueTween::Begin() {
    _from = Get();
    if (Relative) {
        To += _from;
    } else if (Angles && !WholeTurns) {
        // From 350 to 10, the difference of -340 becomes 20, so the end value turns into 370 and
        // the blend crosses zero the short way.
        for (int i = 0; i < 3; ++i) To[i] = _from[i] + std::remainder(To[i] - _from[i], 360.0f);
    }
    return glm::distance(_from, To);
}

void ValueTween::Show(int loop, float progress, bool) {
    const float share = EasedShare(loop, progress);
    Set(share == 1 ? To : LerpUnclamped(_from, To, share));
}

float PathTween::Begin() {
    const Vec3 start = Target.As<Node>()->Position();
    if (Points.empty() || Points.front() != start) Points.insert(Points.begin(), start);
    _lengths = {0};
    const int samples = (static_cast<int>(Points.size()) - 1) * kSamplesPerLeg;
    Vec3 last = start;
    for (int i = 1; i <= samples; ++i) {
        const Vec3 point = PointAt(static_cast<float>(i) / kSamplesPerLeg);
        _lengths.push_back(_lengths.back() + glm::distance(std::exchange(last, point), point));
    }
    return _lengths.back();
}

Vec3 PathTween::PointAt(float parameter) const {
    const int leg = static_cast<int>(parameter);
    const float t = parameter - static_cast<float>(leg);
    // Clamping repeats the end points, as each leg needs a neighbour on both sides.
    const auto point = [this](int i) { return Points[std::clamp(i, 0, static_cast<int>(Points.size()) - 1)]; };
    const Vec3 a = point(leg - 1), b = point(leg), c = point(leg + 1), d = point(leg + 2);
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

void PathTween::Show(int loop, float progress, bool) {
    const float length = Clamp01(EasedShare(loop, progress)) * _lengths.back();
    // Finds the first sample strictly beyond `length`, so the two around it differ and the share
    // between them is defined. With lengths 0, 1 and 3, length 2 gives sample 1.5 and so parameter
    // 0.15.
    const auto next = std::ranges::upper_bound(_lengths, length);
    Node& node = *Target.As<Node>();
    if (next == _lengths.end()) return node.SetPosition(Points.back());
    const float sample = static_cast<float>(next - _lengths.begin() - 1) + InverseLerp(next[-1], *next, length);
    node.SetPosition(PointAt(sample / kSamplesPerLeg));
}

void SequenceTween::Insert(float at, std::shared_ptr<TweenState> part) {
    part->Nested = true;
    if (part->Loops == Tween::kForever) part->Loops = 1;
    Seconds = std::max(Seconds, at + part->TotalSeconds());
    const auto startOf = [](const Part& each) { return each.At + each.State->Delay; };
    // Sorted by when each delay ends. Parts with equal starts keep the order of insertion, so the
    // later one wins on a shared value.
    const auto place = std::ranges::upper_bound(_parts, at + part->Delay, {}, startOf);
    _parts.insert(place, {at, std::move(part)});
}

void SequenceTween::Show(int loop, float progress, bool forwards) {
    const bool yoyo = LoopKind == Loop::Yoyo;
    // Finishes the loops that a long frame skipped, so their parts still run their callbacks. A
    // yoyo plays out its even loops and rewinds its odd ones; other kinds do both, and the rewind
    // to -1 lets the parts start anew.
    for (; forwards && _loop < loop && !Killed; ++_loop) {
        const bool wasComingBack = yoyo && _loop % 2 == 1;
        if (!wasComingBack) PlayParts(Seconds);
        if (wasComingBack || !yoyo) RewindParts(-1);
    }
    _loop = loop;
    const bool comingBack = yoyo && loop % 2 == 1;
    const float time = (comingBack ? 1 - progress : progress) * Seconds;
    if (forwards && !comingBack) {
        PlayParts(time);
    } else {
        RewindParts(time);
    }
}

void SequenceTween::PlayParts(float time) {
    for (size_t i = 0; i < _parts.size() && Running(); ++i) {
        // Copied, because a callback may insert a part and move the vector's storage.
        const Part part = _parts[i];
        // The very end completes every part, however the sums were rounded.
        part.State->PlayTo(time >= Seconds ? part.State->TotalSeconds() + 1 : time - part.At);
    }
}

void SequenceTween::RewindParts(float time) {
    if (Killed) return;
    // Goes backwards, so that of two parts on one value the earlier restores its start value last.
    for (const Part& part : _parts | std::views::reverse) {
        if (time - part.At < part.State->TotalSeconds()) part.State->RewindTo(time - part.At);
    }
}

}  // namespace platform
