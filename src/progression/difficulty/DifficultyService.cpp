/*
 * Turns the recent run history into a difficulty of 0, 0.5 or 1, and that into a three-step level.
 * Recording a run only extends the histories; the figure is worked out when somebody asks for it
 * and again by `Load`. Until both histories hold four runs the stored difficulty stands, which is
 * 0.5 for a new profile.
 */
#include "progression/difficulty/DifficultyService.h"

#include "app/util/ListExtension.h"
#include "services/save/PlayerProfile.h"

namespace {

constexpr float kStartingDifficulty = 0.5f;
constexpr size_t kRunsNeededToJudge = 4;
constexpr float kMediumFrom = 0.3f;
constexpr float kHardFrom = 0.8f;

/// Keeps the latest runs only, also of a record that held more.
void Remember(std::vector<int>& history, int value) {
    history.push_back(value);
    const auto kept = static_cast<std::ptrdiff_t>(DifficultyService::AMOUNT_OF_RUNS_TO_MONITOR);
    // With 11 entries and a limit of 10 the oldest one goes. The size test keeps `end() - kept`
    // inside the vector.
    if (std::ssize(history) > kept) history.erase(history.begin(), history.end() - kept);
}

}  // namespace

DifficultySaveData DifficultyService::NewPlayer() {
    DifficultySaveData state;
    state.Difficulty = kStartingDifficulty;
    return state;
}

void DifficultyService::Load(const PlayerProfile& profile) {
    _state = profile.DifficultySaveData ? *profile.DifficultySaveData : NewPlayer();
    // Called for its effect on `_state`: recording a run leaves the stored difficulty as it was,
    // so a saved one may lag behind its histories.
    CalculateDifficulty();
}

void DifficultyService::Save(PlayerProfile& profile) const {
    profile.DifficultySaveData = std::make_shared<DifficultySaveData>(_state);
}

void DifficultyService::FailedRun(int runDistance) {
    Remember(_state.RunDistance, runDistance);
    Remember(_state.FailureRate, 0);
}

void DifficultyService::CompletedRun(int runDistance) {
    Remember(_state.RunDistance, runDistance);
    // Taken after the new distance is stored, so this run counts in the mean.
    _state.PreviousRunAverage = ListExtension::Average(_state.RunDistance);
    Remember(_state.FailureRate, 1);
}

float DifficultyService::CalculateDifficulty() {
    if (_state.RunDistance.size() >= kRunsNeededToJudge && _state.FailureRate.size() >= kRunsNeededToJudge) {
        _state.Difficulty = ListExtension::Average(_state.FailureRate);
        // Guards the division while no completed run has set a mean.
        if (_state.PreviousRunAverage > 0) {
            // Six completions in ten runs give 0.6. If the mean distance is 0.9 of the earlier
            // one, that becomes 0.54, which is returned as 0.5. Longer runs cannot raise it,
            // because the ratio stops at 1.
            _state.Difficulty *= Clamp01(ListExtension::Average(_state.RunDistance) / _state.PreviousRunAverage);
        }
    }
    return static_cast<float>(RoundToInt(_state.Difficulty * 2)) / 2;
}

float DifficultyService::Difficulty() {
    return Clamp01(CalculateDifficulty());
}

GameDifficulty DifficultyService::BoundedDifficulty() {
    const float difficulty = Difficulty();
    if (difficulty < kMediumFrom) return GameDifficulty::Easy;
    return difficulty < kHardFrom ? GameDifficulty::Medium : GameDifficulty::Hard;
}
