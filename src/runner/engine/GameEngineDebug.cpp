/*
 * Records the inputs of a run in debug builds and plays a recorded run back. Each input is stamped
 * with a frame-counting clock; in playback UpdateTime advances the same clock and passes due
 * inputs to the engine or the actor. StartDebugPlayback loads the recording and has to come before
 * PlaybackDebugInput, which sets the seed and starts the replay. The debug switches for boss,
 * mission, vehicle and location are applied here too.
 */
#include "runner/engine/GameEngine.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"
#include "platform/device/Device.h"
#include "progression/missions/MissionService.h"
#include "runner/actors/BaseActor.h"
#include "runner/engine/DebugInputRecorder.h"
#include "runner/track/TrackManager.h"
#include "services/content/BossData.h"
#include "services/save/GameData.h"

namespace {

/// The recording's clock counts frames, so that a replay does not depend on how long they took.
constexpr float kDebugFrameSeconds = 1.0f / 30;

}  // namespace

void GameEngine::StartDebugPlayback() {
    if (!DebugRecordedInput) return;
    std::optional<DebugInputRecorder> recording = FromJson<DebugInputRecorder>(DebugRecordedInput->Text);
    // The recorder is left as it was when the text cannot be parsed.
    if (!recording) return Log::Error("{} is not a recorded run", DebugRecordedInput->AssetName());
    *InputRecorder = std::move(*recording);
    // Now, because the run screen takes the hero's record before it sets the engine up.
    if (!InputRecorder->Record.empty()) Services::Data()->SelectedCharacter = InputRecorder->SelectedCharacter;
}

void GameEngine::PlaybackDebugInput() {
    if (!DebugRecordedInput) {
        // Without a recording to play, the mission is noted so that it is saved along with this
        // run's inputs.
        InputRecorder->Mission = Services::MissionService()->GetOrGenerateMission(Services::Data()->SelectedCharacter);
    } else if (!InputRecorder->Record.empty()) {
        _playingBackInput = true;
        // The recorded seed makes the random service repeat its sequence, so that the inputs meet
        // the same track.
        Services::Random()->SetSeed(InputRecorder->RandomSeed);
    }
}

void GameEngine::RecordInput(RunningCharacterInput::InputDirection direction) {
    Record({.Direction = direction});
}

void GameEngine::RecordPowerup() {
    Record({.RunPowerup = true});
}

void GameEngine::RecordRespawn() {
    Record({.Respawn = true});
}

void GameEngine::Record(DebugInputRecord record) {
    // A replay goes through methods that record, such as ResumeAfterRunEnded. Without the playback
    // check, replayed inputs would be added again to the list being used up.
    if (!Device::IsDebugBuild() || _playingBackInput) return;
    record.Time = _debugInputTime;
    InputRecorder->Record.push_back(record);
}

std::string GameEngine::SaveRecordedInput() {
    InputRecorder->RandomSeed = Services::Random()->Seed();
    InputRecorder->SelectedCharacter = Services::Data()->SelectedCharacter;
    return ToJson(*InputRecorder, {.OmitNulls = false});
}

void GameEngine::UpdateTime() {
    if (!Device::IsDebugBuild()) return;
    _debugInputTime += kDebugFrameSeconds;
    std::vector<DebugInputRecord>& records = InputRecorder->Record;
    // Records are appended in time order, so looking at the front one is enough. At most one runs
    // per frame: of two that are due together, the second follows a frame later.
    if (!_playingBackInput || !_actor || records.empty() || records.front().Time > _debugInputTime) return;

    // Copied, because the erase below would leave a reference pointing at the next record.
    const DebugInputRecord record = records.front();
    records.erase(records.begin());
    Log::Info("Run recorded input : {}", record.Time);
    if (record.RunPowerup) {
        UsePowerup();
    } else if (record.Respawn) {
        ResumeAfterRunEnded();
    } else {
        _actor->ReplayInputMovement(record.Direction);
    }
}

void GameEngine::ApplyDebugSettings() {
    if (DebugBossMission && DebugBossData) {
        ForceSelectBoss();
        _trackManager->ForceBossMission();
    }
    if (DebugObjective) Services::MissionService()->ForceMission(DebugObjective, DebugMissionLevel);
    if (DebugVehicle) _trackManager->ForceVehicle();
    if (DebugLocation) _trackManager->ForceLocationChnage();
}

void GameEngine::ForceSelectBoss() {
    // Needs DebugBossData to be set, which ApplyDebugSettings checks before calling.
    _currentBossData = DebugBossData;
    _currentBossData->SetupBoss();
}
