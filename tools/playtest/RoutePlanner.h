#pragma once

#include "playtest/RunnerModel.h"

namespace playtest {

/// Picks the next swipe by trying ways through the stretch of track that is in sight.
class RoutePlanner {
public:
    /// A swipe is a press, a move and a release, and acts in the second of those frames.
    static constexpr int kFramesPerTurn = 3;

    explicit RoutePlanner(float reaction);

    /// How long, in seconds, the player it stands for takes to react.
    float Reaction() const { return _reaction; }

    /// Call after every frame.
    void Watch(const BaseActor& actor);
    /// The move to begin now, which is then taken as made.
    Move Plan(const GameEngine& engine);

private:
    float _reaction;
    int _turnsBetweenMoves;
    int _framesUntilReady = 0;
    RunnerModel _now;
};

}  // namespace playtest
