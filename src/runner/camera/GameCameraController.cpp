/*
 * Chooses the view by raising one virtual camera's priority and lowering others, and leaves the
 * blending to the camera brain. SetActor points the cameras at the hero and subscribes to the
 * slide and crash events; those handlers, the intro and the respawn switch through Show. Update
 * also sends the fog, the road curve and the hero's position to the shaders, swings the road while
 * the game runs, and hides meshes that come too close to the lens.
 */
#include "runner/camera/GameCameraController.h"

#include "platform/animation/CameraBrain.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ShaderValues.h"
#include "runner/actors/BaseActor.h"
#include "runner/effects/scenery/SkylineAnimation.h"

namespace {

constexpr float kIntroShotSeconds = 1;
constexpr float kCurveSeconds = 1;
constexpr float kLongestIntroBlend = 2;
constexpr float kSwing = 30;
constexpr float kSwingSecondsPerRadian = 10;
constexpr float kLensRadius = 1;

}  // namespace

void GameCameraController::OnCreate() {
    _mainCamera = Get<CameraBrain>();
    FailedCamera->SetPriority(LOW_PRIORITY);
    for (const CameraBlend& blend : _mainCamera->CustomBlends) {
        Log::Info("Custom camera blend, from: {} to: {} blend: {}", blend.From, blend.To, EnumName(blend.Style));
    }
}

void GameCameraController::OnDisable() {
    Unsubscribe();
}

void GameCameraController::Unsubscribe() {
    if (_engine) _engine->EventHitObstacle.RemoveOwnedBy(this);
    if (!_actor) return;
    _actor->EventSlide.RemoveOwnedBy(this);
    _actor->EventExitSlide.RemoveOwnedBy(this);
}

void GameCameraController::SetActor(Ref<GameEngine> engine, Ref<BaseActor> actor,
                                    GameEngine::CharacterMode characterMode) {
    _engine = engine;
    _actor = actor;
    TransitionCamera->Follow = actor->GetNode();
    for (const Ref<VirtualCamera>& camera : {SlideCamera, FailedCamera, VehicleCamera, RunningCamera}) {
        camera->Follow = camera->LookAt = actor->GetNode();
    }
    if (characterMode == GameEngine::CharacterMode::Vehicle) {
        Show(VehicleCamera, {RunningCamera});
    } else {
        Show(RunningCamera, {VehicleCamera});
    }
    Reset();

    Unsubscribe();
    actor->EventSlide.Add(this, &GameCameraController::HandleActorSlide);
    actor->EventExitSlide.Add(this, &GameCameraController::HandleActorExitSlide);
    engine->EventHitObstacle.Add(this, &GameCameraController::HandleHitObstacle);
}

void GameCameraController::Reset() {
    for (const Ref<VirtualCamera>& camera : {RunningCamera, FailedCamera}) {
        // Clears only the sideways offset: (2, 3, -6) becomes (0, 3, -6).
        camera->GetNode().SetLocalPosition(camera->GetNode().LocalPosition() * Vec3(0, 1, 1));
    }
}

void GameCameraController::Show(Ref<VirtualCamera> shown, std::initializer_list<Ref<VirtualCamera>> others) {
    // Cameras not in `others` keep their priority, so one that a caller leaves out can still
    // compete with the shown one.
    for (const Ref<VirtualCamera>& other : others) other->SetPriority(LOW_PRIORITY);
    shown->SetPriority(HIGH_PRIORITY);
}

void GameCameraController::HandleActorSlide() {
    Show(SlideCamera, {RunningCamera});
}

void GameCameraController::HandleActorExitSlide() {
    Show(RunningCamera, {SlideCamera});
}

void GameCameraController::HandleHitObstacle() {
    Show(FailedCamera, {IntroCamera, RunningCamera, VehicleCamera});
}

void GameCameraController::Respawn() {
    Reset();
    Show(RunningCamera, {IntroCamera, FailedCamera, VehicleCamera});
}

void GameCameraController::StartWatchingActor() {
    Show(RunningCamera, {VehicleCamera});
}

void GameCameraController::StopWatchingActor() {
    for (const Ref<VirtualCamera>& camera : {VehicleCamera, RunningCamera}) camera->Follow = camera->LookAt = nullptr;
    Show(VehicleCamera, {RunningCamera});
}

void GameCameraController::SetVehicleCameraSettings(float distance, float heightOffset) {
    VehicleCamera->TrackedOffset = {0, heightOffset, 0};
    VehicleCamera->Distance = distance;
}

void GameCameraController::StartIntro(Callback<> callback) {
    Show(IntroCamera2, {IntroCamera, RunningCamera, VehicleCamera});
    Run(WaitBeforeStartingIntroCamera(std::move(callback)));
}

Routine GameCameraController::WaitBeforeStartingIntroCamera(Callback<> callback) {
    // Starts from a straight road, so that the bend grows in only once the first shot is over.
    _roadCurve = Vec4(0);
    co_await Seconds(kIntroShotSeconds);
    if (const Ref<SkylineAnimation> skyline = Scenes::FindFirst<SkylineAnimation>()) skyline->IntroStarted();
    Tween::To(this, &_roadCurve, GlobalCurveModifier, kCurveSeconds);
    Show(RunningCamera, {IntroCamera, IntroCamera2, VehicleCamera});
    // The change of priority only starts the blend, and the intro camera stays live until it ends.
    // The limit of two seconds lets the callback run even if the blend takes longer.
    for (float waited = 0; _mainCamera->IsLive(IntroCamera2) && waited < kLongestIntroBlend; waited += Time::Delta()) {
        co_await NextFrame();
    }
    callback();
}

void GameCameraController::Update() {
    ShaderValues::Global().SetColor("_FogColor", GlobalFogColor);
    ShaderValues::Global().SetVector("_Curve", _roadCurve);
    // What the hero has passed sinks out of the way, so that nothing hangs between the lens and the hero.
    if (_actor) ShaderValues::Global().SetFloat("_PassedZ", _actor->GetNode().Position().z);
    SwingRoad();
    HideWhatTouchesLens();
}

void GameCameraController::SwingRoad() {
    if (!_engine || _engine->CurrentState() != GameEngine::GameState::Running) return;
    // While the intro camera is live, the curve is left to the intro's own tween.
    if (_mainCamera->IsLive(IntroCamera2)) return;
    // _time advances only here, so the swing pauses whenever the game is not running. At 0 the
    // sideways curve is 0, after about 15.7 seconds it reaches 30, and a full swing to both sides
    // takes about 62.8 seconds.
    _roadCurve.x = std::sin(_time / kSwingSecondsPerRadian) * kSwing;
    _time += Time::Delta();
}

void GameCameraController::HideWhatTouchesLens() {
    // The meshes hidden last time come back before the new search, so one that has left the lens
    // is visible again, and one that is still near is hidden anew within the same update.
    for (const Ref<MeshRenderer>& renderer : _hiddenNearLens) {
        if (renderer) renderer->SetEnabled(true);
    }
    _hiddenNearLens.clear();

    for (const Ref<Collider>& near :
         Physics::OverlapSphere(GetNode().Position(), kLensRadius, LayerMask::Everything())) {
        Node& node = near->GetNode();
        // A node with a BaseActor is left alone, so that the hero's own collider near the lens
        // does not hide the hero.
        if (!near->IsTrigger && node.Name() != "Obstacles" && !node.Get<BaseActor>()) HideRenderersOf(node);
    }
}

void GameCameraController::HideRenderersOf(Node& node) {
    const auto hide = [this](const Ref<MeshRenderer>& renderer) {
        renderer->SetEnabled(false);
        _hiddenNearLens.push_back(renderer);
    };
    // A collider with no mesh on or below it hides the meshes under its parent instead, since the
    // visible part may be a sibling. With no parent either, nothing is hidden.
    if (const Ref<MeshRenderer> own = node.GetInChildren<MeshRenderer>()) return hide(own);
    if (node.Parent()) std::ranges::for_each(node.Parent()->GetAllInChildren<MeshRenderer>(), hide);
}
