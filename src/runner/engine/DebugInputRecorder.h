#pragma once

#include "progression/missions/Mission.h"
#include "runner/actors/RunningCharacterInput.h"
#include "services/content/GameCharacter.h"

/// One swipe, superpower use or continue of a recorded run.
struct DebugInputRecord {
    RunningCharacterInput::InputDirection Direction = RunningCharacterInput::InputDirection::None;
    bool RunPowerup = false;
    bool Respawn = false;
    float Time = 0;

    PLATFORM_RECORD(DebugInputRecord, (Direction, RunPowerup, Respawn, Time))
};

/// Everything needed to play a run again.
struct DebugInputRecorder {
    int RandomSeed = 0;
    std::shared_ptr<Lumo::Game::Missions::Mission> Mission;
    GameCharacter SelectedCharacter = GameCharacter::None;
    std::vector<DebugInputRecord> Record;

    PLATFORM_RECORD(DebugInputRecorder, (RandomSeed, Mission, SelectedCharacter, Record))
};
