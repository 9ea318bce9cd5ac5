/*
 * Offers the two entry points of the boss scenes, the nodes that their sequences animate and the
 * events through which the sequences report progress. A fight goes through StartBossIntro first
 * and StartBossOutro later, as the second uses state that the first one set.
 */
#pragma once

#include "app/Game.h"

namespace platform {
class Camera;
class Image;
class Sequence;
class SequencePlayer;
class SignalReceiver;
class Text;
}  // namespace platform
class BaseActor;
class BossData;
class CharacterData;

/// Plays the scenes in which a boss arrives and is sent packing. Its node carries the boss through the whole fight.
class BossCutsceneAnimator final : public Component {
public:
    // Raised by the signals of the running sequence. This class handles them itself from OnCreate
    // on.
    Event<> IntroCompleteEvent;
    Event<> OutroPowerupStartedEvent, OutroPowerupCompletedEvent, OutroBossDimissedEvent, OutroCompleteEvent;

    // What the sequences' named tracks animate.
    Ref<Node> BossHolderAnimator, BossCameraAnimator, BossCanvasAnimator, BossCamera, ActorHolderAnimator;

    // Switched on when a scene starts and off after its completion callback has returned.
    Ref<Camera> TransitionBGCamera, TransitionCamera;
    Ref<Text> BossTitle;
    Ref<Image> BossTransitionBackground;

    void StartBossIntro(Ref<Node> boss, Ref<BaseActor> selectedCharacter, AssetPtr<BossData> bossData,
                        Callback<> introCompleteCallback);
    // bossDismissed runs at the dismissed signal, while the scene may still be playing;
    // outroCompleteCallback runs at the complete signal, after the actor's cut-scene has ended.
    void StartBossOutro(Ref<Node> boss, Ref<BaseActor> selectedCharacter, const AssetPtr<CharacterData>& characterData,
                        const AssetPtr<BossData>& bossData, Callback<> bossDismissed, Callback<> outroCompleteCallback);

private:
    void OnCreate() override;
    void Play(const AssetPtr<Sequence>& sequence, Ref<Node> boss, const AssetReference& background);
    void ShowCameras(bool shown);
    void MoveBothToLayer(int layer);

    void IntroComplete();
    void OutroPowerupStarted();
    void OutroPowerupCompleted();
    void OutroBossDimissed();
    void OutroComplete();

    Ref<SequencePlayer> _director;
    Ref<SignalReceiver> _signalReceiver;
    Callback<> _introCompleteCallback, _outroCompleteCallback, _bossDismissedCallback;
    // Set by the intro alone; the outro reads its exit sound from here.
    AssetPtr<BossData> _bossData;
    Ref<BaseActor> _actor;

    PLATFORM_COMPONENT(BossCutsceneAnimator, Component,
                       (BossHolderAnimator, BossCameraAnimator, BossCanvasAnimator, BossCamera, ActorHolderAnimator,
                        TransitionBGCamera, TransitionCamera, BossTitle, BossTransitionBackground))
};
