/*
 * Checks what the player sees during a run: cameras, power looks, impacts, pooled effects, boss
 * attacks and faces. Effects load, fade and finish over time, so most checks act, let the run play
 * on and then read the scene or a shader value. The glow is a global shader value, while the
 * effects component is fetched from the current actor on every use, because a power can replace
 * that actor. Track path parsing is checked at the end and needs no run.
 */
#include "platform/animation/Animator.h"
#include "platform/animation/CameraBrain.h"
#include "platform/animation/VirtualCamera.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/CharacterRenderer.h"
#include "platform/render/Material.h"
#include "runner/RunFixture.h"
#include "runner/actors/bosses/BossCharacter.h"
#include "runner/actors/bosses/VillainObstacle.h"
#include "runner/actors/powers/SuperPower.h"
#include "runner/camera/GameCameraController.h"
#include "runner/cutscenes/TrackBinding.h"
#include "runner/effects/DisableFromAnimation.h"
#include "runner/effects/RunningCharacterVFX.h"
#include "runner/effects/VFXSpawner.h"
#include "runner/effects/face/CharacterFaceAnimator.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"
#include "support/AuthoredContent.h"

namespace {

class EffectsTest : public RunFixture {
protected:
    void SetUp() override { StartRun(); }
    RunningCharacterVFX& VFX() const { return *Actor().VFX(); }
    static float Glow() { return ShaderValues::Global().GetFloat("_PowerupBlend"); }
};

TEST_F(EffectsTest, CameraFollowsSlidesAndHidesWhatTouchesTheLens) {
    const GameCameraController& camera = *_engine->GameCamera;
    const auto live = [&](Ref<VirtualCamera> shot) { return camera.Get<CameraBrain>()->IsLive(shot); };
    EXPECT_FALSE(live(camera.IntroCamera2));
    Play("swipe down\nwait 0.4");
    // Both halves matter: the new shot has to be live and the old one no longer blended in.
    EXPECT_TRUE(live(camera.SlideCamera) && !live(camera.RunningCamera));
    Play("wait 1.5");
    EXPECT_TRUE(live(camera.RunningCamera) && !live(camera.SlideCamera));

    const Ref<Node> post = Node::Create("Post");
    const Ref<MeshRenderer> renderer = post->Add<MeshRenderer>();
    post->Add<BoxCollider>();
    // Putting the post right at the lens has to hide its renderer, and moving it away has to bring
    // the renderer back.
    post->SetPosition(camera.GetNode().Position());
    Play("wait 0.1");
    EXPECT_FALSE(renderer->Enabled());
    post->SetPosition({50, 0, 0});
    Play("wait 0.1");
    EXPECT_TRUE(renderer->Enabled());
}

TEST_F(EffectsTest, APowersLookSurvivesAChangeOfActorAndGoesWithThePower) {
    // Speed is a power that swaps the actor, so the look checked below has to be found on the new
    // one.
    ChargePower("ZephyrinSpeed");
    Play("wait 1");
    _engine->UsePowerup();
    Play("wait 0.7");
    EXPECT_TRUE(VFX().BasePowerupVFX->GetNode().ActiveSelf());
    EXPECT_EQ(VFX().VFXHolder->ChildCount(), 1);
    EXPECT_NEAR(Glow(), 1, 0.05f);
    VFX().HidePowerupVFX();
    // A warning given while the look is hidden must not bring the glow back.
    VFX().WarnPowerupVFX();
    Play("wait 0.5");
    EXPECT_EQ(Glow(), 0);
    VFX().ShowPowerupVFX();

    VFX().StopPowerupVFX(true);
    Play("wait 0.7");
    EXPECT_EQ(VFX().VFXHolder->ChildCount(), 0);
    EXPECT_EQ(Glow(), 0);
}

TEST_F(EffectsTest, ALookThatArrivesAfterItsPowerHasEndedIsDropped) {
    VFX().TriggerPowerupSFX(_engine->CharacterData()->Powerups.front());
    // Stopping straight after the trigger, with no wait between, lets the stop overtake the
    // loading. What arrives later must not be attached to the holder.
    VFX().StopPowerupVFX(false);
    Play("wait 0.5");
    EXPECT_EQ(VFX().VFXHolder->ChildCount(), 0);
}

TEST_F(EffectsTest, AnImpactEndsEvenWithoutItsEndingComponent) {
    int endings = 0;
    // The count also shows that each callback runs exactly once, since a repeat would push it past
    // 1 and then 2.
    VFX().Impact([&] { ++endings; });
    Play("wait 2");
    EXPECT_EQ(endings, 1);
    // With the component that reports the end removed, the impact has to finish by itself within
    // 1.1 seconds.
    VFX().ImpactVFX->Get<DisableFromAnimation>()->DestroyComponentImmediate();
    VFX().Impact([&] { ++endings; });
    Play("wait 1.1");
    EXPECT_EQ(endings, 2);
}

TEST_F(EffectsTest, SpawnerReusesFinishedEffectsAndOutlivesTheirParents) {
    VFXSpawner& spawner = *_engine->DestroyObstaclesVFX;
    const Ref<Node> tile = Node::Create("Tile");
    for (int i = 0; i < 11; ++i) spawner.SpawnVFX({}, tile);
    Play("wait 1.5");
    // By now the first 11 effects have finished, so the second batch takes them over and the tile
    // still has 11 children, not 22.
    for (int i = 0; i < 11; ++i) spawner.SpawnVFX({}, tile);
    EXPECT_EQ(tile->ChildCount(), 11);
    // The pooled effects die with their parent. The spawner has to pass over them and make a new
    // one for the next call.
    tile->DestroyImmediate();
    spawner.SpawnVFX({}, spawner);
    EXPECT_EQ(spawner.GetNode().ChildCount(), 1);
}

TEST_F(EffectsTest, ObstaclesPopUpAtTheTriggerAndTheBossAttacksAtMostOnceASecond) {
    const Ref<Node> boss = Instantiate("GrizmoldBoss");
    const Ref<Animator> animator = boss->GetInChildren<Animator>();
    Services::Data()->CurrentBossCharacter = boss->Get<BossCharacter>();
    const auto attacksForNewObstacle = [&] {
        // Back to idle first, or an attack left over from the round before would be counted again.
        animator->SetTrigger("Idle");
        const Ref<Node> obstacle = Instantiate("GrizmoldObstacle", {.Position = Vec3(0, 0, 40)});
        obstacle->Add<BoxCollider>();
        Play("wait 0.1");
        EXPECT_FALSE(obstacle->Get<VillainObstacle>()->TargetObject->ActiveSelf());
        obstacle->SetPosition(Scenes::FindWithTag("VillainObstacleTrigger")->Position());
        Play("wait 0.3");
        EXPECT_TRUE(obstacle->Get<VillainObstacle>()->TargetObject->ActiveSelf());
        return animator->CurrentState() == "Attack";
    };
    // Each round plays 0.4 seconds. The second and third obstacles come about 0.4 and 0.8 seconds
    // after the first attack, too soon for another; the fourth comes at about 1.2 and sets one
    // off.
    for (const bool attacks : {true, false, false, true}) EXPECT_EQ(attacksForNewObstacle(), attacks);
}

TEST_F(EffectsTest, FacesBlinkHoldAndScrub) {
    const Ref<CharacterFaceAnimator> face = Actor().GetInChildren<CharacterFaceAnimator>();
    const auto cell = [&](const char* part) {
        const Vec4 offset = face->MeshTarget->OwnMaterial()->GetVector(part);
        // Turns a texture offset back into a cell number on a sheet 8 cells wide, with rows
        // running towards negative y. An offset of (0.125, -0.625) gives 1 + 40 = 41.
        return RoundToInt(offset.x * 8 - offset.y * 64);
    };
    EXPECT_TRUE(_session.WaitUntil([&] { return cell("_EyeOffset") != 0; }, 4.5f));

    _session.Allow("Stuck");
    AddContent("record", "TestFaces", R"({"type": "FaceAnimationLibrary", "Clips": [
        {"ClipName": "Blink", "EyeFrames": [{"FrameNumber": 2}], "MouthFrames": [{"FrameNumber": 32}]},
        {"ClipName": "Talk", "MouthFrames": [{"FrameNumber": 41, "Duration": 2}, {"FrameNumber": 42, "Duration": 3}, {"FrameNumber": 43}]},
        {"ClipName": "Stuck", "EyeFrames": [{"Duration": 0}]}]})");
    face->AnimationLibrary = Assets::Load<FaceAnimationLibrary>("TestFaces");
    // A clip with a frame of zero duration is refused when the library loads, so looking it up
    // finds nothing.
    EXPECT_FALSE(face->AnimationLibrary->GetClip("Stuck"));

    // The held clip keeps the mouth at 41: the unknown name does not release it, and Blink moves
    // only the eyes although it has a mouth frame of its own, 32.
    face->PlayAndHold("Talk");
    face->PlayAndHold("Unknown");
    face->PlayAnimation("Blink", false, false);
    EXPECT_EQ(cell("_EyeOffset"), 2);
    EXPECT_EQ(cell("_MouthOffset"), 41);
    // The frame shown at a tick is the one that covers tick + 1. Cell 41 lasts 2, so tick 1
    // already shows 42; 2 + 3 = 5 brings 43 at tick 4. Ticks beyond the end hold the last frame.
    for (const auto& [tick, shown] : {std::pair{0, 41}, {1, 42}, {3, 42}, {4, 43}, {99, 43}}) {
        face->SetFrame("Talk", tick, true);
        face->SetFrame("Talk", tick, false);
        EXPECT_EQ(cell("_MouthOffset"), shown);
    }
}

TEST(TrackPathTest, NamesAChildAndItsComponent) {
    // The component is the text in the first pair of brackets. The path is what remains once that
    // name and all brackets are gone, so a repeated [Animator] vanishes while [Light] leaves its
    // word behind. A missing bracket, or a closing one before the opening one, gives no result.
    const std::map<std::string, std::optional<std::pair<std::string, std::string>>> cases = {
        {"Rig/Seat[Animator]", std::pair{"Rig/Seat", "Animator"}},
        {"Rig[Animator]/Seat", std::pair{"Rig/Seat", "Animator"}},
        {"Rig[Animator]/Seat[Animator]", std::pair{"Rig/Seat", "Animator"}},
        {"Rig/Seat[Animator][Light]", std::pair{"Rig/SeatLight", "Animator"}},
        {"BossHolder", std::nullopt},
        {"Rig]Seat[Animator", std::nullopt},
        {"Rig/Seat[Animator", std::nullopt},
    };
    for (const auto& [track, expected] : cases) {
        const std::optional<TrackPath> parsed = ParseTrackPath(track);
        ASSERT_EQ(parsed.has_value(), expected.has_value()) << track;
        if (!parsed) continue;
        EXPECT_EQ(parsed->Path, expected->first) << track;
        EXPECT_EQ(parsed->Component, expected->second) << track;
    }
}

}  // namespace
