#pragma once

#include "progression/missions/Objective.h"

/// What the overlay of a mission completed in mid-run shows, and whom it tells the player's choice.
struct MissionCompleteOverlayVO {
    std::vector<std::shared_ptr<Objective>> Objectives;
    /// True finishes the run, false goes on with it.
    Callback<bool> ExitMission;
};
