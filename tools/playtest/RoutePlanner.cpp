#include "playtest/RoutePlanner.h"

#include "playtest/Session.h"
#include "runner/actors/CharacterSettings.h"
#include "runner/engine/GameEngine.h"

namespace playtest {
namespace {

constexpr float kSight = 32;
constexpr float kShortestSight = 16;
/// A lane change takes this long, and swipes are dropped meanwhile.
constexpr int kFewestTurnsBetweenMoves = 3;
/// Routes this close in frames of a jump or slide count as the same.
constexpr int kFramesPerBucket = 3;
constexpr float kNearby = 4;

struct Route {
    RunnerModel Runner;
    Move First = Move::None;
    int TurnsUntilReady = 0;

    /// Routes with the same key have much the same future, so only the best of them is followed.
    auto Key() const {
        const bool timed = Runner.State != RunnerModel::Vertical::None && Runner.State != RunnerModel::Vertical::Flying;
        const int phase = timed ? Runner.Frames / kFramesPerBucket : 0;
        return std::array{static_cast<int>(Runner.X), static_cast<int>(Runner.Y), static_cast<int>(Runner.State), phase, TurnsUntilReady};
    }
};

/// Of two that are as good, the one that moves sooner: waiting gains nothing.
bool IsBetter(const Route& a, const Route& b) {
    constexpr float kTie = 0.01f;
    if (std::abs(a.Runner.Score - b.Runner.Score) > kTie) return a.Runner.Score > b.Runner.Score;
    return a.First != Move::None && b.First == Move::None;
}

/// The part of a course that matters between two distances.
Course Stretch(Course course, float from, float to) {
    std::erase_if(course.Solids, [=](const Course::Solid& solid) { return solid.Box.Max.z < from || solid.Box.Min.z > to; });
    std::erase_if(course.Prizes, [=](const Course::Prize& prize) { return prize.Position.z < from || prize.Position.z > to; });
    return course;
}

/// False if the move cannot be made or the runner crashes.
bool TakeTurn(RunnerModel& runner, Move move, const Course& course) {
    for (int frame = 0; frame < RoutePlanner::kFramesPerTurn; ++frame) {
        if (frame == 1 && move != Move::None && !runner.Make(move, course)) return false;
        runner.Step(course);
    }
    return !runner.Crashed;
}

}  // namespace

RoutePlanner::RoutePlanner(float reaction)
    : _reaction(reaction),
      _turnsBetweenMoves(std::max(RoundToInt(reaction / Session::kFrameSeconds / kFramesPerTurn), kFewestTurnsBetweenMoves)) {}

void RoutePlanner::Watch(const BaseActor& actor) {
    const Vec3 position = actor.Position();
    ++_now.Frames;
    --_framesUntilReady;
    if (actor.CurrentVerticalState() != _now.State) {
        _now.State = actor.CurrentVerticalState();
        _now.Frames = 0;
    }
    _now.FallStep = std::max(_now.Y - position.y, 0.0f);
    _now.TargetY = actor.TargetHeight();
    _now.X = position.x;
    _now.Y = position.y;
}

Move RoutePlanner::Plan(const GameEngine& engine) {
    if (_framesUntilReady > 0) return Move::None;
    const float sight = std::max(kSight - _reaction * engine.CurrentActorsRunningSpeed(), kShortestSight);
    const Course course(engine, sight);
    if (course.Speed <= 0 || (course.Solids.empty() && course.Prizes.empty())) return Move::None;

    std::vector<Route> routes{{_now}};
    const float stride = course.Speed * kFramesPerTurn;
    for (int turn = 0; turn * stride < sight; ++turn) {
        const Course nearby = Stretch(course, turn * stride - kNearby, (turn + 1) * stride + kNearby);
        std::map<decltype(Route().Key()), Route> best;
        for (const Route& route : routes) {
            for (const Move move : {Move::None, Move::Left, Move::Right, Move::Up, Move::Down}) {
                if (move != Move::None && route.TurnsUntilReady > 0) break;
                Route next{route.Runner, turn == 0 ? move : route.First,
                           move == Move::None ? std::max(route.TurnsUntilReady - 1, 0) : _turnsBetweenMoves - 1};
                if (!TakeTurn(next.Runner, move, nearby)) continue;
                const auto [rival, isNew] = best.try_emplace(next.Key(), next);
                if (!isNew && IsBetter(next, rival->second)) rival->second = next;
            }
        }
        // With no way through, the routes that last longest are the best hope.
        if (best.empty()) break;
        routes.clear();
        for (const auto& [key, route] : best) routes.push_back(route);
    }

    const Move move = std::ranges::min(routes, IsBetter).First;
    if (move != Move::None) _framesUntilReady = _turnsBetweenMoves * kFramesPerTurn;
    return move;
}

}  // namespace playtest
