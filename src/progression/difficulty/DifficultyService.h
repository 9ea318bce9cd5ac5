/*
 * Declares the service that records how runs ended and answers with a difficulty, as a number or
 * as a level. Asking refreshes the stored state, so the two queries are not const.
 */
#pragma once

#include "app/startup/AbstractService.h"
#include "progression/difficulty/DifficultySaveData.h"

struct PlayerProfile;

enum class GameDifficulty { Easy, Medium, Hard };
BOOST_DESCRIBE_ENUM(GameDifficulty, Easy, Medium, Hard)

/// Fits the game to the player, by how their last runs went.
class DifficultyService : public AbstractService {
public:
    static constexpr size_t AMOUNT_OF_RUNS_TO_MONITOR = 10;

    void Setup() override {}
    void Load(const PlayerProfile& profile);
    void Save(PlayerProfile& profile) const;

    void FailedRun(int runDistance);
    void CompletedRun(int runDistance);

    /// 0, 0.5 or 1.
    float Difficulty();
    // The steps 0, 0.5 and 1 become Easy, Medium and Hard.
    GameDifficulty BoundedDifficulty();

private:
    static DifficultySaveData NewPlayer();
    float CalculateDifficulty();

    // Filled from the start, so the service can be asked before `Load`.
    DifficultySaveData _state = NewPlayer();

    PLATFORM_COMPONENT(DifficultyService, AbstractService, ())
};
