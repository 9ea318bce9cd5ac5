/*
 * Takes the run time from the engine, turns it into a countdown, and drops the subscription when
 * the limit is reached. The engine reference doubles as the running flag: Setup fills it and
 * CompleteTimer empties it, so a second completion does nothing.
 */
#include "game/hud/MissionTimer.h"

#include "game/MissionDisplay.h"
#include "game/Smooth.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "runner/engine/GameEngine.h"
#include "services/content/ImageExtension.h"

namespace {

constexpr float kBlinkFrom = 10;
constexpr float kBlinkSeconds = 0.25f;
constexpr float kFadeSeconds = 0.3f;
constexpr Color kRed{1, 0, 0, 1};

}  // namespace

void MissionTimer::OnCreate() {
    _timeText = Find<Text>("TimerText");
    _timeIcon = Find<Image>("TimerIcon");
    _timeText->GetNode().SetActive(false);
    _timeIcon->GetNode().SetActive(false);
}

void MissionTimer::Setup(Ref<GameEngine> engine, const std::shared_ptr<Objective>& timedObjective) {
    if (!timedObjective || timedObjective->TargetScore() <= 0) return;
    _engine = engine;
    _limit = timedObjective->TargetScore();
    _timeText->GetNode().SetActive(true);
    _timeIcon->GetNode().SetActive(true);
    if (timedObjective->Blueprint()) ImageExtension::SetSprite(_timeIcon, timedObjective->Blueprint()->IconKey());
    _timeText->SetText(MissionDisplay::Clock(_limit));
    engine->BindToTime({this, &MissionTimer::UpdateTime});
}

void MissionTimer::UpdateTime(float runTime) {
    // A run time below zero counts as zero, so the clock never shows more than the limit. With a
    // limit of 60 and a run time of 51.2, 8.8 remains: the text blinks and the clock gets 8.
    const float remaining = static_cast<float>(_limit) - std::max(runTime, 0.0f);
    if (remaining <= 0) return CompleteTimer();
    if (remaining <= kBlinkFrom && !_timerTween) {
        _timerTween = Smooth(Tween::Tint(_timeText, kRed, kBlinkSeconds)).Loops(Tween::kForever, Loop::Yoyo);
    }
    _timeText->SetText(MissionDisplay::Clock(FloorToInt(remaining)));
}

void MissionTimer::CompleteTimer() {
    if (!_engine) return;
    std::exchange(_engine, nullptr)->UnBindToTime({this, &MissionTimer::UpdateTime});
    // The blink loops forever, so it has to die before the tint is reset, or it would go on
    // colouring the text.
    _timerTween.Kill();
    _timeText->Tint = Color::White();
    FadeAway(_timeText, kFadeSeconds);
    FadeAway(_timeIcon, kFadeSeconds);
}
