/*
 * Runs a boss's intro and outro as sequences whose signals drive the game. A start method takes
 * over the actor, moves nodes to the GameTransition layer, plays the sequence and ties the boss's
 * signals to this class's events, whose handlers do the rest. The completing handler clears those
 * reactions, restores the default layer, ends the actor's cut-scene, calls back and switches the
 * cameras off. The outro leans on the intro, which has parented the boss, switched the node on and
 * kept the boss's data.
 */
#include "runner/cutscenes/BossCutsceneAnimator.h"

#include "app/startup/Services.h"
#include "app/util/GameObjectExtension.h"
#include "localisation/CMS.h"
#include "platform/animation/SequencePlayer.h"
#include "platform/animation/SignalReceiver.h"
#include "platform/render/Camera.h"
#include "platform/text/Text.h"
#include "runner/actors/BaseActor.h"
#include "runner/actors/RunningCharacterAnimator.h"
#include "runner/actors/bosses/BossCharacter.h"
#include "runner/cutscenes/TrackBinding.h"
#include "runner/effects/RunningCharacterVFX.h"
#include "runner/effects/scenery/RandomBobbingMotion.h"
#include "services/audio/SoundManager.h"
#include "services/content/BossData.h"
#include "services/content/CharacterData.h"
#include "services/content/ImageExtension.h"
#include "services/save/GameData.h"

using GameObjectExtension::SetLayerRecursively;

namespace {

constexpr float kExitVolume = 0.4f;

int TransitionLayer() {
    return Layers::Index("GameTransition");
}

}  // namespace

// The handlers are added once here, but the reactions that raise the events are added scene by
// scene, because the signals come from each boss's data.
void BossCutsceneAnimator::OnCreate() {
    _signalReceiver = Get<SignalReceiver>();
    _director = GetNode().Add<SequencePlayer>();
    IntroCompleteEvent.Add(this, &BossCutsceneAnimator::IntroComplete);
    OutroPowerupStartedEvent.Add(this, &BossCutsceneAnimator::OutroPowerupStarted);
    OutroPowerupCompletedEvent.Add(this, &BossCutsceneAnimator::OutroPowerupCompleted);
    OutroBossDimissedEvent.Add(this, &BossCutsceneAnimator::OutroBossDimissed);
    OutroCompleteEvent.Add(this, &BossCutsceneAnimator::OutroComplete);
    GetNode().SetActive(false);
}

// Only the boss goes to the transition layer here; the actor keeps the layer it has.
// CurrentBossCharacter is set before the sequence plays and holds until OutroBossDimissed clears
// it.
void BossCutsceneAnimator::StartBossIntro(Ref<Node> boss, Ref<BaseActor> selectedCharacter, AssetPtr<BossData> bossData,
                                          Callback<> introCompleteCallback) {
    _actor = selectedCharacter;
    _actor->StartCutscene(true);
    _introCompleteCallback = std::move(introCompleteCallback);
    _bossData = bossData;

    // The last boss left this node wherever its exit ended, so the new one must not keep its place in the world.
    boss->SetParent(this, Keep::Local);
    boss->SetLocalPosition(Vec3(0));
    boss->SetLocalRotation(Quat());
    if (const auto bobbing = boss->GetInChildren<RandomBobbingMotion>()) bobbing->Reset();
    SetLayerRecursively(boss, TransitionLayer());
    Services::Data()->CurrentBossCharacter = boss->Get<BossCharacter>();

    GetNode().SetActive(true);
    Play(bossData->IntroAnimation, boss, bossData->BossIntroBackground);
    _signalReceiver->AddReaction(bossData->IntroCompleteSignal, this, IntroCompleteEvent);
    BossTitle->SetText(Services::CMS()->GetText(bossData->BossTitle));
}

// Neither parents the boss nor keeps bossData, so StartBossIntro must have run for the same boss.
// The "SelectedCharacter" track animates the actor's holder, not the actor itself.
void BossCutsceneAnimator::StartBossOutro(Ref<Node> boss, Ref<BaseActor> selectedCharacter,
                                          const AssetPtr<CharacterData>& characterData,
                                          const AssetPtr<BossData>& bossData, Callback<> bossDismissed,
                                          Callback<> outroCompleteCallback) {
    _actor = selectedCharacter;
    _actor->StartCutscene(true);
    _bossDismissedCallback = std::move(bossDismissed);
    _outroCompleteCallback = std::move(outroCompleteCallback);
    MoveBothToLayer(TransitionLayer());

    Play(bossData->OutroAnimation, boss, characterData->BossMissionPowerupBackground);
    _director->Bind("SelectedCharacter", ActorHolderAnimator);
    _signalReceiver->AddReaction(bossData->OutroPowerupStartedSignal, this, OutroPowerupStartedEvent);
    _signalReceiver->AddReaction(bossData->OutroPowerupCompletedSignal, this, OutroPowerupCompletedEvent);
    _signalReceiver->AddReaction(bossData->OutroBossDimissedSignal, this, OutroBossDimissedEvent);
    _signalReceiver->AddReaction(bossData->OutroCompleteSignal, this, OutroCompleteEvent);
}

// The sequence starts before the binding because the track names are asked of the player, not of
// the sequence. An empty background leaves the previous sprite in place.
void BossCutsceneAnimator::Play(const AssetPtr<Sequence>& sequence, Ref<Node> boss, const AssetReference& background) {
    _director->Play(sequence);
    BindTracksByPath(*_director);
    _director->Bind("BossCharacter", boss);
    _director->Bind("BossHolder", BossHolderAnimator);
    _director->Bind("BossCameraAnimation", BossCameraAnimator);
    _director->Bind("BossCameraActivation", BossCamera);
    _director->Bind("BossTransitionCanvas", BossCanvasAnimator);
    ShowCameras(true);
    if (background) ImageExtension::SetSprite(BossTransitionBackground, background);
}

void BossCutsceneAnimator::ShowCameras(bool shown) {
    TransitionBGCamera->GetNode().SetActive(shown);
    TransitionCamera->GetNode().SetActive(shown);
}

// The boss moves too, since it hangs below this node.
void BossCutsceneAnimator::MoveBothToLayer(int layer) {
    SetLayerRecursively(this, layer);
    if (_actor) SetLayerRecursively(_actor, layer);
}

// Clearing the reactions keeps this intro's signal from staying registered beside the outro's. The
// callback runs while the transition cameras are still on, so whatever it sets up is in place
// before they go off.
void BossCutsceneAnimator::IntroComplete() {
    _signalReceiver->ClearReactions();
    SetLayerRecursively(this, Layers::kDefault);
    if (_actor) _actor->EndCutscene();
    _introCompleteCallback();
    ShowCameras(false);
}

// Passing no power to TriggerPowerupSFX gives the glow, the flash and the base effect, but no
// power animation and no spawned effect. An actor without an animator still gets the effects and
// the event.
void BossCutsceneAnimator::OutroPowerupStarted() {
    if (!_actor) return;
    const Ref<RunningCharacterAnimator> animator = _actor->Animator();
    if (animator) animator->Jump();
    _actor->VFX()->TriggerPowerupSFX(nullptr);
    _actor->EventPowerupStarted.Raise();
    if (animator) animator->DefeatBoss();
}

void BossCutsceneAnimator::OutroPowerupCompleted() {
    // This is the data kept by StartBossIntro; a boss without an exit sound leaves silently.
    if (_bossData->BossExitSFX) Services::Sound()->SFXChannel->Play(_bossData->BossExitSFX, kExitVolume);
}

// The callback goes first, while CurrentBossCharacter still names the boss. The power-up begun in
// OutroPowerupStarted then fades out, and both nodes return to the default layer although the
// scene lasts until OutroComplete.
void BossCutsceneAnimator::OutroBossDimissed() {
    _bossDismissedCallback();
    Services::Data()->CurrentBossCharacter = nullptr;
    if (_actor) {
        if (const Ref<RunningCharacterAnimator> animator = _actor->Animator()) animator->FinishedCelebrate();
        _actor->VFX()->StopPowerupVFX(true);
        _actor->EventPowerupEnded.Raise();
    }
    MoveBothToLayer(Layers::kDefault);
}

void BossCutsceneAnimator::OutroComplete() {
    _signalReceiver->ClearReactions();
    // Repeated here so that the nodes also come back from a sequence that sent no dismissed
    // signal.
    MoveBothToLayer(Layers::kDefault);
    if (_actor) _actor->EndCutscene();
    _outroCompleteCallback();
    ShowCameras(false);
}
