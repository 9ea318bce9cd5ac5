#pragma once

#include "app/Game.h"

/// A profile's last runs, oldest first, and the difficulty worked out from them.
struct DifficultySaveData {
    float Difficulty = 0;
    /// 1 for a run that completed a mission, 0 for any other.
    std::vector<int> FailureRate;
    std::vector<int> RunDistance;
    /// The mean distance when a mission was last completed.
    float PreviousRunAverage = 0;

    PLATFORM_RECORD(DifficultySaveData, (Difficulty, FailureRate, RunDistance, PreviousRunAverage))
};
