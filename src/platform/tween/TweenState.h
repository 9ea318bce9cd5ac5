#pragma once

#include "platform/tween/Tween.h"

namespace platform {

/// What a `Tween` handle points at: the clock and the callbacks that every kind of tween has.
class TweenState {
public:
    virtual ~TweenState() = default;

    AnyRef Target;
    /// The component through which a node was given.
    AnyRef Given;
    /// Of one loop.
    float Seconds = 0;
    float Delay = 0;
    int Loops = 1;
    Loop LoopKind = Loop::Restart;
    Ease Shape = Ease::OutQuad;
    bool RealTime = false;
    bool SpeedBased = false;
    bool Relative = false;
    bool Angles = false;
    bool WholeTurns = false;
    Callback<> Started, Updated, Completed;

    bool Paused = false;
    bool Killed = false;
    /// A sequence steers it.
    bool Nested = false;
    /// Its delay included.
    double Elapsed = 0;
    /// The frame in which it was made, which it does not advance in: its time starts at that frame's time.
    int64_t Born = 0;

    bool Running() const { return !Killed && !_complete && Target; }
    /// With its delay and all its loops; one loop, if it has no end.
    float TotalSeconds() const { return Delay + Seconds * static_cast<float>(std::max(Loops, 1)); }

    /// Goes to `time` since its launch, with every callback on the way.
    void PlayTo(double time);
    /// Goes back to `time` without callbacks, keeping its start value, ready to play again from there.
    void RewindTo(double time);

protected:
    /// Reads the start value, and returns the distance that a speed-based tween has to cover.
    virtual float Begin() = 0;
    /// Shows the state at `progress` (0..1) of a loop. `forwards` is false while time runs back.
    virtual void Show(int loop, float progress, bool forwards) = 0;

    float EasedShare(int loop, float progress) const;

private:
    /// Returns whether that is the end.
    bool ShowAt(double time, bool forwards);

    bool _begun = false;
    bool _started = false;
    bool _complete = false;
};

/// Blends up to four numbers.
class ValueTween final : public TweenState {
public:
    std::function<Vec4()> Get;
    std::function<void(Vec4)> Set;
    Vec4 To;

private:
    float Begin() override;
    void Show(int loop, float progress, bool forwards) override;

    Vec4 _from;
};

/// Moves a node along a curve through points.
class PathTween final : public TweenState {
public:
    std::vector<Vec3> Points;

private:
    float Begin() override;
    void Show(int loop, float progress, bool forwards) override;
    Vec3 PointAt(float parameter) const;

    /// The length of the curve up to each of its samples.
    std::vector<float> _lengths;
};

/// Plays other tweens at their places on one clock.
class SequenceTween final : public TweenState {
public:
    /// Where the latest appended part starts.
    float LastStart = 0;

    void Insert(float at, std::shared_ptr<TweenState> part);

private:
    struct Part {
        float At;
        std::shared_ptr<TweenState> State;
    };

    float Begin() override { return 0; }
    void Show(int loop, float progress, bool forwards) override;
    void PlayParts(float time);
    void RewindParts(float time);

    std::vector<Part> _parts;
    int _loop = 0;
};

}  // namespace platform
