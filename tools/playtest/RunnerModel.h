#pragma once

#include "runner/actors/BaseActor.h"

namespace playtest {

using Move = BaseActor::InputDirection;

/// The track ahead, and the way the runner moves over it, as a player comes to know them.
struct Course {
    struct Solid {
        Bounds Box;
        /// An obstacle hurts only while this is ahead.
        float PivotZ = 0;
        bool IsObstacle = false;
        /// Above 0 for a ramp.
        float RampHeight = 0;
    };
    struct Prize {
        Vec3 Position;
        float Worth = 0;
    };

    Course(const GameEngine& engine, float sight);

    std::vector<Solid> Solids;
    std::vector<Prize> Prizes;
    bool CanJump, CanSlide;
    /// In units or shares a frame, and in frames.
    float Speed, Rise, FallGrowth, JumpHeight;
    int HangFrames, SlideFrames;
    Bounds StandingBox, SlidingBox;
};

/// A guess at where the runner will be, a frame at a time.
struct RunnerModel {
    using Vertical = BaseActor::VerticalState;

    float X = 0, Y = 0, Z = 0;
    Vertical State = Vertical::None;
    /// Frames spent in that state.
    int Frames = 0;
    float TargetY = 0;
    float FallStep = 0;
    /// Prizes, less what moves and close shaves cost.
    float Score = 0;
    bool Crashed = false;

    /// False if the move is not possible now.
    bool Make(Move move, const Course& course);
    void Step(const Course& course);

private:
    void Enter(Vertical state);
    void MeetSolids(const Course& course);
    void MoveVertically(const Course& course);
};

}  // namespace playtest
