#pragma once

#include "services/save/SaveJournal.h"

struct DifficultySaveData;
struct HideoutSaveData;
struct InventorySaveData;
struct RewardsSaveData;
namespace Lumo::Game::Missions {
struct MissionSaveData;
}
namespace Lumo::Game::Stats {
struct ProfileStatsSaveData;
}

/// One player's progress.
struct PlayerProfile {
    int ProfileID = 0;
    bool Created = false;
    /// The content key of the chosen picture.
    std::optional<std::string> ProfileAvatarPath;
    std::optional<std::string> Name;
    bool ExampleData = false;
    int TutorialStep = 0;
    std::optional<std::string> VersionNumberCreatedWith;

    // Each of these has a file of its own, and is null until its service has saved.
    std::shared_ptr<::InventorySaveData> InventorySaveData;
    std::shared_ptr<Lumo::Game::Stats::ProfileStatsSaveData> ProfileStatsSaveData;
    std::shared_ptr<Lumo::Game::Missions::MissionSaveData> MissionSaveData;
    std::shared_ptr<::RewardsSaveData> RewardsSaveData;
    std::shared_ptr<::HideoutSaveData> HideoutSaveData;
    std::shared_ptr<::DifficultySaveData> DifficultySaveData;

    /// Adds the six record files' texts to one save's.
    void SerializeSaveData(const Path& profileFolder, SaveTexts& save) const;
    void DeserializeSaveData(const Path& profileFolder);
    /// Whether any of the record files in that folder is worth keeping.
    static bool HasSaveData(const Path& profileFolder);
    static std::vector<Path> RecordFiles(const Path& profileFolder);

    PLATFORM_RECORD(PlayerProfile,
                    (ProfileID, Created, ProfileAvatarPath, Name, ExampleData, TutorialStep, VersionNumberCreatedWith))
};
