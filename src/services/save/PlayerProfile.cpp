/*
 * Ties each of a profile's six records to a file name in the slot's folder, and saves, loads and
 * lists them through that one table. Saving only adds texts to the caller's batch, while loading
 * reads the files directly.
 */
#include "services/save/PlayerProfile.h"

#include "progression/difficulty/DifficultySaveData.h"
#include "progression/hideout/HideoutSaveData.h"
#include "progression/inventory/InventorySaveData.h"
#include "progression/missions/MissionSaveData.h"
#include "progression/rewards/RewardsSaveData.h"
#include "progression/stats/ProfileStatsSaveData.h"
#include "services/save/SaveFile.h"

namespace {

// Profile is deduced as const when saving and as non-const when loading, so both share these
// names. A changed name would leave progress saved under the old one unread.
template <class Profile, class Visitor>
void ForEachRecord(Profile& profile, const Path& folder, Visitor visit) {
    visit(profile.InventorySaveData, folder / "InventorySaveData.json");
    visit(profile.ProfileStatsSaveData, folder / "ProfileStatsSaveData.json");
    visit(profile.MissionSaveData, folder / "MissionSaveData.json");
    visit(profile.RewardsSaveData, folder / "RewardsSaveData.json");
    visit(profile.HideoutSaveData, folder / "HideoutSaveData.json");
    visit(profile.DifficultySaveData, folder / "DifficultySaveData.json");
}

template <class T>
void Serialize(const std::shared_ptr<T>& saveFile, const Path& path, SaveTexts& save) {
    save.emplace_back(path, ToJson(saveFile, {.OmitZeros = true}));
}

template <class T>
std::shared_ptr<T> Deserialize(const Path& path) {
    return SaveFile::Read<T>(path);
}

}  // namespace

void PlayerProfile::SerializeSaveData(const Path& profileFolder, SaveTexts& save) const {
    ForEachRecord(*this, profileFolder, [&](const auto& record, const Path& file) { Serialize(record, file, save); });
}

void PlayerProfile::DeserializeSaveData(const Path& profileFolder) {
    Log::Info("Deserializing data");
    // The lambda deduces each record's type from its pointer. What the read returns replaces the
    // record, even when that is null.
    ForEachRecord(*this, profileFolder,
                  []<class T>(std::shared_ptr<T>& record, const Path& file) { record = Deserialize<T>(file); });
}

bool PlayerProfile::HasSaveData(const Path& profileFolder) {
    return std::ranges::any_of(RecordFiles(profileFolder), SaveFile::HoldsData);
}

std::vector<Path> PlayerProfile::RecordFiles(const Path& profileFolder) {
    // The blank profile only lets ForEachRecord run; its records are ignored and the paths alone
    // are kept.
    const PlayerProfile any;
    std::vector<Path> files;
    ForEachRecord(any, profileFolder, [&](const auto&, const Path& file) { files.push_back(file); });
    return files;
}
