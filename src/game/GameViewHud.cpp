/*
 * Finds the parts of the HUD and shows, hides and animates them as the engine reports events.
 * Visibility has three layers: `DrawHUD` switches the whole canvas at once, `FadeInterface` fades
 * everything on it, and the HUD group inside holds just the counters and the timer. Collected
 * powerups go through the symbol first, and its callback then updates the bar. `FindWidgets` must
 * run before any of the rest.
 */
#include "app/startup/Services.h"
#include "app/view/tutorial/HelpingHand.h"
#include "game/GameView.h"
#include "game/Smooth.h"
#include "game/hud/MissionTimer.h"
#include "game/hud/PowerupBar.h"
#include "game/hud/PowerupSymbol.h"
#include "game/overlays/InGameUIOverlay.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "runner/engine/GameEngine.h"

namespace {

constexpr float kHudFadeSeconds = 0.1f;
constexpr float kLingerSeconds = 1;
constexpr float kBoxesLeaveSeconds = 0.5f;
constexpr float kBannerStartScale = 0.8f;
constexpr float kBannerInSeconds = 0.15f;
constexpr float kBannerOutSeconds = 0.2f;
constexpr float kBonusDrop = 150;
constexpr float kBonusSeconds = 0.5f;

/// Shows a bonus under a counter, then lets it melt into that.
void FlyUp(Ref<Text> extra, Ref<Text> counter, float bonus) {
    const Vec3 target = counter->GetNode().Position();
    // A bonus may come while the last one is still fading. Its tweens must go, or the old fade
    // would take the new text away too early.
    Tween::KillAll(extra);
    extra->SetText(fmt::format("+{}", bonus));
    extra->Tint = Color::White();
    extra->GetNode().SetActive(true);
    // The text starts 150 below the counter, waits one second, then rises into it and fades within
    // half a second. With a counter at height 900 it appears at 750 and is gone after 1.5 seconds.
    extra->GetNode().SetPosition(target - kUp * kBonusDrop);
    Smooth(Tween::Fade(extra, 0, kBonusSeconds)).Delay(kLingerSeconds);
    Smooth(Tween::Move(extra, target, kBonusSeconds)).Delay(kLingerSeconds);
}

}  // namespace

// The paths must match the node names in the scene. The power bar and its symbol lie beside the
// HUD group, not in it, so they stay visible when only the counters are hidden.
void GameView::FindWidgets() {
    _uiCanvasGroup = Find<CanvasGroup>("UICanvas");
    _resetCanvas = Find<CanvasGroup>("ResetCanvas");
    const Ref<Node> area = Find("UICanvas/SafeArea");
    _gameHudGroup = area->Find<CanvasGroup>("HUD");
    _scoreText = area->Find<Text>("HUD/Score/ScoreText");
    _extraScoreText = area->Find<Text>("HUD/Score/ExtraScoreText");
    _distanceText = area->Find<Text>("HUD/Distance/DistanceText");
    _extraDistanceText = area->Find<Text>("HUD/Distance/ExtraDistanceText");
    _timer = area->Find<MissionTimer>("HUD/Timer");
    _levelStartCanvasGroup = area->Find<CanvasGroup>("LevelStartText");
    _powerupBar = area->Find<PowerupBar>("PowerupBar");
    _powerupSymbol = area->Find<PowerupSymbol>("Powerup");

    // The interface starts transparent and shows first when `ShowGameHUD` fades it in.
    _uiCanvasGroup->Alpha = 0;
    _scoreText->SetText("0");
    _distanceText->SetText("0");
    for (const NodeRef& part :
         std::initializer_list<NodeRef>{_extraScoreText, _extraDistanceText, _levelStartCanvasGroup, _resetCanvas}) {
        // Each of these is switched on again where it is first used: the bonuses in `FlyUp`, the
        // banner after the intro, the cover when a run is continued.
        part->SetActive(false);
    }
}

void GameView::DrawHUD(bool drawn) {
    // Leaves the alpha as it is, so after a pause the HUD returns just as it was, without a fade.
    _uiCanvasGroup->Get<Canvas>()->SetEnabled(drawn);
}

void GameView::FadeInterface(bool shown, float seconds) {
    // Faded out, the power button would still take taps, even through a popup.
    _uiCanvasGroup->BlocksRaycasts = shown;
    // Without this a fade out and a fade in that overlap would both write the alpha.
    Tween::KillAll(_uiCanvasGroup);
    Smooth(Tween::Fade(_uiCanvasGroup, shown ? 1 : 0, seconds));
}

void GameView::ShowGameHUD(bool disableScoreAndStarDisplay) {
    FadeInterface(true, kHudFadeSeconds);
    // Needed in both cases: a fade in that is still running would lift the counters again after
    // they are set to 0 below.
    Tween::KillAll(_gameHudGroup);
    if (disableScoreAndStarDisplay) {
        _gameHudGroup->Alpha = 0;
    } else {
        Smooth(Tween::Fade(_gameHudGroup, 1, kHudFadeSeconds));
    }
    _ui->ShowPauseButton();
}

void GameView::HideGameHUD() {
    FadeInterface(false, kHudFadeSeconds);
    _ui->HidePauseButton();
}

void GameView::HideInGameUI() {
    _ui->Hide(/*mission=*/true, /*stars=*/true);
}

void GameView::LevelIntroCompleted() {
    Log::Info("Intro Completed");
    Node& banner = _levelStartCanvasGroup->GetNode();
    // Alpha and scale are set before the banner is switched on, so it cannot flash up at full
    // size. It grows from 0.8 to 1 in 0.15 seconds, begins to fade after one second and is gone at
    // about 1.2.
    _levelStartCanvasGroup->Alpha = 0;
    banner.SetLocalScale(Vec3(kBannerStartScale));
    banner.SetActive(true);
    Smooth(Tween::Fade(_levelStartCanvasGroup, 1, kBannerInSeconds));
    Smooth(Tween::Scale(banner, 1, kBannerInSeconds));
    FadeAway(_levelStartCanvasGroup, kBannerOutSeconds).Delay(kLingerSeconds);
    // With or without a tutorial, the rest is the same: the boxes leave and the HUD comes in.
    LevelTutorialStarted();
}

void GameView::LevelTutorialStarted() {
    _ui->Hide(/*mission=*/true, /*stars=*/true, kBoxesLeaveSeconds, kLingerSeconds);
    ShowWholeHUD();
}

void GameView::HandleBossIntroCompleted() {
    _powerupBar->EnableBar();
    // The bar is usable in the boss fight while the counters stay hidden;
    // `HandleBossOutroCompleted` brings them back.
    ShowGameHUD(/*disableScoreAndStarDisplay=*/true);
}

void GameView::HandlePowerupUpdated(Vec3 position, float amount) {
    // The bar takes the new amount only when the symbol calls back, so it does not fill ahead of
    // the animation. The amount is captured by value, since the event is over by then.
    _powerupSymbol->ShowPowerupCollected(position, {this, [this, amount] { _powerupBar->SetValue(amount); }});
}

void GameView::HandlePowerupCharged(Vec3 position, int index) {
    _powerupSymbol->ShowPowerupCollected(position, {this, [this, index] { _powerupBar->SetPowerupIcon(index); }});
}

void GameView::HandleBossPowerupSelected(Vec3 position) {
    _powerupSymbol->ShowPowerupCollected(position, {_powerupBar, &PowerupBar::SetDefaultPowerupIcon});
}

void GameView::HandleWaitingForPowerup() {
    const Vec3 button = _powerupBar->PowerupButtonPosition();
    Log::Info("Powerup position ({}, {})", button.x, button.y);
    Services::HelpingHand()->ShowTapHandUISpace(button.x, button.y, button.z, /*repeat=*/true, 0);
}

void GameView::HandlePowerupPressed() {
    // The press itself comes from the bar; the hand is put away each time, whether or not
    // `HandleWaitingForPowerup` had shown it.
    _gameEngine->UsePowerup();
    Services::HelpingHand()->Hide();
}

void GameView::HandleDistanceChanged(float bonus) {
    // Shows just the bonus. The counter itself is written by the binding made in `OnShowStart`.
    FlyUp(_extraDistanceText, _distanceText, bonus);
}

void GameView::HandleScoreChanged(float bonus) {
    FlyUp(_extraScoreText, _scoreText, bonus);
}
