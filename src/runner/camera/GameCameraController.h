#pragma once

#include "runner/engine/GameEngine.h"

namespace platform {
class CameraBrain;
class MeshRenderer;
class VirtualCamera;
}  // namespace platform

/// Picks the shot that shows the run, feeds the shaders the road's curve and the fog, and hides what touches the lens.
class GameCameraController final : public Component {
public:
    static constexpr int HIGH_PRIORITY = 10;
    static constexpr int LOW_PRIORITY = 0;

    /// The curve that the road has reached at the end of the intro.
    Vec4 GlobalCurveModifier;
    Color GlobalFogColor;
    Ref<VirtualCamera> RunningCamera, SlideCamera, VehicleCamera;
    Ref<VirtualCamera> IntroCamera, IntroCamera2, FailedCamera, TransitionCamera;

    void SetActor(Ref<GameEngine> engine, Ref<BaseActor> actor, GameEngine::CharacterMode characterMode);
    /// Calls back when the running shot has taken over.
    void StartIntro(Callback<> callback);
    void SetVehicleCameraSettings(float distance, float heightOffset);
    void StartWatchingActor();
    void StopWatchingActor();
    void Respawn();
    /// Puts the running and the failed shot back over the middle lane.
    void Reset();

private:
    void OnCreate() override;
    void Update() override;
    void OnDisable() override;

    static void Show(Ref<VirtualCamera> shown, std::initializer_list<Ref<VirtualCamera>> others);
    Routine WaitBeforeStartingIntroCamera(Callback<> callback);
    void Unsubscribe();
    void HandleActorSlide();
    void HandleActorExitSlide();
    void HandleHitObstacle();
    void SwingRoad();
    void HideWhatTouchesLens();
    void HideRenderersOf(Node& node);

    Ref<CameraBrain> _mainCamera;
    Ref<BaseActor> _actor;
    Ref<GameEngine> _engine;
    Vec4 _roadCurve;
    /// Seconds of running.
    float _time = 0;
    std::vector<Ref<MeshRenderer>> _hiddenNearLens;

    PLATFORM_COMPONENT(GameCameraController, Component,
                       (GlobalCurveModifier, GlobalFogColor, RunningCamera, SlideCamera, VehicleCamera, IntroCamera,
                        IntroCamera2, FailedCamera, TransitionCamera))
};
