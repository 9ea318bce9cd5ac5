#include "playtest/Campaign.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "game/SelectedHero.h"
#include "platform/core/Json.h"
#include "playtest/Autoplay.h"
#include "playtest/Sight.h"
#include "runner/engine/GameEngine.h"

namespace playtest {
namespace {

using GameState = GameEngine::GameState;

/// Between two looks at the screen while no run is played; a button that is not yet awake is pressed again then.
constexpr float kLookSeconds = 0.5f;
/// Of a run, between two checks that it still moves.
constexpr float kPlaySeconds = 5;
/// In the hub before its figures are taken, so that each is taken on a screen at rest.
constexpr float kSettleSeconds = 2;

class Player {
public:
    Player(Session& session, float patience) : _session(session), _patience(patience) {}

    void Play(int missions) {
        _session.TakeStats();
        const int goal = SelectedHero::MissionsCompleted() + missions;
        NoteProgress();
        while (!AtHub() || _runStart || SelectedHero::MissionsCompleted() < goal) {
            Look();
            if (NoteProgress()) continue;
            if (Time::Clock() - _lastProgress > _patience)
                throw StepFailure(
                    fmt::format("nothing moved for {} seconds; on the screen: {}", _patience, DescribeScreen()));
        }
    }

private:
    void Look() {
        if (AtHub()) return _runStart ? Report() : StartRun();
        if (Answer()) return _session.Wait(kLookSeconds);
        if (RunOnScreen() && Autoplay(_session, kPlaySeconds)) return;
        _session.Wait(kLookSeconds);
    }

    static bool AtHub() {
        return IsScreenShown("CharacterHubView") && !Services::View()->ArePopupsShowing() && PointOf("StartRunButton");
    }

    void StartRun() {
        _mission = SelectedHero::MissionsCompleted() + 1;
        _runStart = Time::Clock();
        _distance = 0;
        _session.Tap(*PointOf("StartRunButton"));
        _session.Wait(kLookSeconds);
    }

    /// Ends the run at its mission's question, and closes whatever shows after it. False if nothing asks.
    bool Answer() {
        const Ref<GameEngine> engine = Scenes::FindFirst<GameEngine>();
        if (engine) _distance = std::max(_distance, engine->CurrentDistance());
        std::optional<Vec2> button;
        if (engine && engine->CurrentState() == GameState::MissionComplete) {
            button = PointOf("YesButton");
        } else if (Services::View()->ArePopupsShowing()) {
            button = PointOf("CloseButton");
        } else {
            return false;
        }
        if (button) _session.Tap(*button);
        return true;
    }

    void Report() {
        const double seconds = Time::Clock() - *std::exchange(_runStart, std::nullopt);
        _session.Wait(kSettleSeconds);
        Json line = {{"mission", _mission},
                     {"completed", SelectedHero::MissionsCompleted() >= _mission},
                     {"seconds", std::round(seconds)},
                     {"distance", _distance}};
        line.update(*ParseJson(_session.TakeStats()));
        fmt::print("{}\n", DumpJson(line));
        std::fflush(stdout);
    }

    /// True if the screen has changed, or a run has gone on, since the last call.
    bool NoteProgress() {
        Json screen = *ParseJson(DescribeScreen());
        screen.erase("texts");
        screen.erase("time_scale");
        const Ref<GameEngine> engine = Scenes::FindFirst<GameEngine>();
        screen["distance"] = engine ? engine->CurrentDistance() : 0;
        if (screen == _screen) return false;
        _screen = std::move(screen);
        _lastProgress = Time::Clock();
        return true;
    }

    Session& _session;
    const float _patience;
    Json _screen;
    double _lastProgress = 0;
    std::optional<double> _runStart;
    int _mission = 0;
    int _distance = 0;
};

}  // namespace

void Campaign(Session& session, int missions, float patience) {
    Player(session, patience).Play(missions);
}

}  // namespace playtest
