#pragma once

#include <gtest/gtest.h>

#include "playtest/Session.h"
#include "runner/actors/BaseActor.h"
#include "runner/engine/GameEngine.h"
#include "runner/track/TrackManager.h"
#include "services/content/GameCharacter.h"

/// The real game, past its tutorial, with ways to bring about what a run only meets by chance.
class RunFixture : public testing::Test {
protected:
    using State = GameEngine::GameState;

    RunFixture();

    /// Returns as the hero starts running, with about ten seconds of empty track ahead.
    void StartRun(GameCharacter hero = GameCharacter::Zephyrin);
    /// Plays until `condition` holds, choosing to run on when a mission is completed. False if time is up, or a popup
    /// shows.
    bool PlayUntil(const std::function<bool()>& condition, float seconds);
    bool PlayUntil(State state, float seconds);
    void Play(std::string_view script);
    /// Until the results of a finished run show, past the promotion if one comes.
    void AwaitResults();

    /// An obstacle that fills a lane between two heights, and scrolls with the track.
    Ref<Node> AddObstacle(float x, float ahead, float bottom, float top);
    /// Hands the hero a pickup made from that template.
    void Collect(const AssetReference& pickup);
    void ChargeMeter();
    void ChargePower(const std::string& name);
    void UsePower(const std::string& name);
    /// Runs into a wall, and pays to go on.
    void CrashAndContinue();
    void PauseAndResume();
    /// Completes the hero's mission now.
    void CompleteMission();

    BaseActor& Actor() const { return *_engine->Actor(); }
    TrackManager& Track() const { return *_engine->Track(); }
    Vec3 Place() const { return Actor().GetNode().Position(); }

    playtest::Session _session;
    Ref<GameEngine> _engine;
    int _missionQuestions = 0;
};
