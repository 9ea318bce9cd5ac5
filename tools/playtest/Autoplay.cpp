/*
 * Plays a run through the touchscreen, turn by turn, until the time is up or something stops it.
 * Autoplay looks for a reason to stop before each turn, then has the Player either answer the
 * mission's question or take a turn. A turn makes at most one gesture, and a swipe goes before the
 * power button. Frames pass only through Player::Step, which also shows the actor to the planner.
 */
#include "playtest/Autoplay.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/input/Touchscreen.h"
#include "playtest/RoutePlanner.h"
#include "playtest/Sight.h"
#include "runner/engine/GameEngine.h"

namespace playtest {
namespace {

using GameState = GameEngine::GameState;

constexpr int64_t kFinger = 0;
constexpr float kSwipePixels = 150;

// Move::None must not come here, as it would turn into a swipe to the left; TakeTurn filters it
// out.
Vec2 ToScreen(Move move) {
    if (move == Move::Up || move == Move::Down) return {0, move == Move::Up ? kSwipePixels : -kSwipePixels};
    return {move == Move::Right ? kSwipePixels : -kSwipePixels, 0};
}

/// Makes one gesture, or none, every `RoutePlanner::kFramesPerTurn` frames.
class Player {
public:
    Player(Session& session, float reaction) : _session(session), _planner(reaction) {}

    /// The mission's question, once its answers have come up.
    bool IsQuestion() {
        return FindEngine() && _engine->CurrentState() == GameState::MissionComplete && PointOf("NoButton");
    }

    /// Takes the question in, then answers that the run goes on; an answer that the buttons were not yet awake for is
    /// given again at the next turn.
    void PlayOn() {
        for (int frame = Session::FramesIn(_planner.Reaction()); frame > 0; --frame) Step();
        // The button is looked up again after the wait, since it may have moved or gone by then.
        if (const std::optional<Vec2> no = PointOf("NoButton")) Gesture(*no, *no);
    }

    void TakeTurn() {
        const Ref<BaseActor> actor = FindEngine() ? _engine->Actor() : nullptr;
        Move move = Move::None;
        if (actor && _engine->CurrentState() == GameState::TutorialPrompt) {
            // A tutorial prompt names the move it wants, so the planner is not asked.
            move = actor->RequiredDirection();
        } else if (actor && IsSteering(*actor)) {
            move = _planner.Plan(*_engine);
        }

        const Vec2 middle = Screen::Size() / 2.0f;
        if (move != Move::None) return Gesture(middle, middle + ToScreen(move));
        if (const std::optional<Vec2> button = actor ? PowerButton() : std::nullopt) return Gesture(*button, *button);
        // Even an idle turn steps the session; without that, Autoplay would look at the same frame
        // again.
        for (int frame = 0; frame < RoutePlanner::kFramesPerTurn; ++frame) Step();
    }

private:
    bool FindEngine() {
        // The search is repeated until an engine turns up, which is then kept for the rest of this
        // Player's life.
        if (!_engine) _engine = Scenes::FindFirst<GameEngine>();
        return static_cast<bool>(_engine);
    }

    bool IsSteering(const BaseActor& actor) const {
        const GameState state = _engine->CurrentState();
        return (state == GameState::Running || state == GameState::BossFight) &&
               actor.CurrentState() == BaseActor::ActorState::Running;
    }

    std::optional<Vec2> PowerButton() const {
        const bool charged =
            _engine->IsSuperPowerAvailableOrInUse() || _engine->CurrentState() == GameState::TutorialPrompt;
        // The first test also holds while the power is in use, so that case is ruled out here.
        if (!charged || _engine->IsUsingSuperPower() || !_engine->CanUseSuperPower()) return std::nullopt;
        return PointOf("PowerupButton");
    }

    // Each touch event gets a frame of its own, so press, move and release reach the game one
    // after another. With `from` equal to `to` it is a tap.
    void Gesture(Vec2 from, Vec2 to) {
        Touchscreen::Press(kFinger, from);
        Step();
        Touchscreen::Move(kFinger, to);
        Step();
        Touchscreen::Release(kFinger, to);
        Step();
    }

    void Step() {
        _session.Step();
        if (_engine && _engine->Actor()) _planner.Watch(*_engine->Actor());
    }

    Session& _session;
    RoutePlanner _planner;
    Ref<GameEngine> _engine;
};

}  // namespace

bool Autoplay(Session& session, float seconds, const AutoplayOptions& options) {
    Player player(session, options.Reaction);
    for (const double end = Time::Clock() + seconds; Time::Clock() < end;) {
        // `Until` is asked only between turns, so the run can go on for the rest of a turn after
        // it comes true.
        if (Services::View()->ArePopupsShowing() || (options.Until && options.Until())) return false;
        if (!player.IsQuestion()) {
            player.TakeTurn();
        } else if (options.PlayOn) {
            player.PlayOn();
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace playtest
