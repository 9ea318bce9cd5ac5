/*
 * Keeps the master profile and its slots in memory, loads them at start-up, and saves by turning
 * the whole store into texts for the writer. Start-up recovers the journal, reads the master file,
 * loads each slot from its own files and makes slot 0 active without counting that as a choice.
 * Later calls look slots up or switch and replace the active profile, and the Save overloads end
 * in SaveMasterProfile. Loading a slot, pausing and quitting wait for the writer, because its work
 * goes on after a save returns.
 */
#include "services/save/GameSave.h"

#include "services/save/SaveFile.h"

namespace {

GameSave::Profile BlankProfile(int id) {
    const auto profile = std::make_shared<PlayerProfile>();
    profile->ProfileID = id;
    return profile;
}

}  // namespace

void GameSave::Setup() {
    CreateMasterJSONFile();
}

void GameSave::CreateMasterJSONFile() {
    // This comes before the first read, so that the store is loaded from the files as recovery
    // leaves them.
    SaveJournal::Recover(Files::DataFolder(), StoreFiles());
    _masterProfile = SaveFile::Read<::MasterProfile>(GetMasterProfilePath());
    if (!_masterProfile) _masterProfile = std::make_shared<::MasterProfile>();
    // Without this, the loop would add its three slots after those read from the master file.
    _masterProfile->Profiles.clear();
    for (int slot = 0; slot < MAX_PROFILES; ++slot)
        _masterProfile->Profiles.push_back({slot, LoadProfileFromDisk(slot)});
    // With false, LastUsedProfile keeps the value read from disk. The flag is lowered afterwards
    // because SetActiveProfile raises it.
    SetActiveProfile(0, false);
    _profileChosen = false;
    SaveMasterProfile();
}

GameSave::Profile GameSave::LoadProfileFromDisk(int index) const {
    // A save may still be on its way to disk, and reading before it lands would bring back older
    // progress.
    WaitForWrites();
    const Path records = GetSaveProfileSubLocation(index);
    if (const Profile profile = SaveFile::Read<PlayerProfile>(GetSaveProfilePath(index))) {
        profile->DeserializeSaveData(records);
        return profile;
    }
    // The blank profile's next save would overwrite them.
    if (PlayerProfile::HasSaveData(records)) SaveFile::SetAside(records);
    return BlankProfile(index);
}

GameSave::Profile GameSave::GetProfile(int index) const {
    for (const ProfileList& slot : _masterProfile->Profiles) {
        if (slot.ProfileIndex == index) return slot.profile;
    }
    return nullptr;
}

GameSave::Profile GameSave::GetUserProfile(int profileID) {
    const Profile profile = GetProfile(profileID);
    if (!profile) return _activeProfile;
    // A profile's ID decides which slot Save(data) replaces, so it is matched to the slot here.
    profile->ProfileID = profileID;
    return profile;
}

GameSave::Profile GameSave::LoadUserProfile(int profileID) {
    if (GetProfile(profileID)) SetActiveProfile(GetUserProfile(profileID));
    return _activeProfile;
}

bool GameSave::IsProfileCreated(int profileID) const {
    const Profile profile = GetProfile(profileID);
    return profile && profile->Created;
}

int GameSave::GetNumberOfCreatedProfiles() const {
    return static_cast<int>(_masterProfile->Profiles.size());
}

bool GameSave::HasALastUsedSaveFile() const {
    return _masterProfile->LastUsedProfile >= 0;
}

GameSave::Profile GameSave::LastUsedSave() const {
    const int last = _masterProfile->LastUsedProfile;
    // LastUsedProfile serves as a position in the list: with three slots, 0 to 2 give a profile,
    // while -1 and 3 give null.
    return last >= 0 && last < GetNumberOfCreatedProfiles() ? _masterProfile->Profiles[last].profile : nullptr;
}

void GameSave::LoadLastUsedSave() {
    if (const Profile profile = LastUsedSave()) SetActiveProfile(profile);
}

void GameSave::SetActiveProfile(Profile p) {
    // The profile must not be null, as its ID is read just below.
    _activeProfile = std::move(p);
    _profileChosen = true;
    _masterProfile->LastUsedProfile = _activeProfile->ProfileID;
    Log::Info("Setting active profile {}", _activeProfile->ProfileID);
}

void GameSave::SetActiveProfile(int index, bool setLastUsed) {
    const Profile profile = GetProfile(index);
    if (!profile) return;
    _activeProfile = profile;
    _profileChosen = true;
    if (setLastUsed) _masterProfile->LastUsedProfile = profile->ProfileID;
    Log::Info("Setting active profile {}", index);
}

bool GameSave::LanguageSelected() const {
    return _masterProfile->SelectedLanguage.value_or("").empty();
}

void GameSave::CreateFirstRunSaveFile(int profileID) {
    if (GetProfile(profileID)) return;
    _masterProfile->Profiles.push_back({profileID, BlankProfile(profileID)});
    Log::Info("Creating new first run profile {}", profileID);
}

void GameSave::CreateProfile(int index) {
    CreateFirstRunSaveFile(index);
    SetActiveProfile(index, true);
}

void GameSave::CreateProfileAndSetAsActive(int index) {
    Log::Info("Creating new profile{}", index);
    CreateProfile(index);
    _activeProfile->Created = true;
    Save(_activeProfile);
}

GameSave::Profile GameSave::ResetProfile(int index) {
    const Profile blank = BlankProfile(index);
    Log::Info("Resetting profile {} {}", _activeProfile->ProfileID, index);
    // The active pointer must move to the blank too; otherwise the next Save() would put the old
    // progress back into the slot.
    if (index == _activeProfile->ProfileID) _activeProfile = blank;
    Save(blank);
    return blank;
}

void GameSave::ResetActiveProfile() {
    ResetProfile(_activeProfile->ProfileID);
}

void GameSave::Save() {
    _activeProfile ? Save(_activeProfile) : SaveMasterProfile();
}

void GameSave::Save(Profile data) {
    if (!data) return;
    Log::Info("Saving profile {}", data->ProfileID);
    Save(data, data->ProfileID);
}

void GameSave::Save(Profile data, int profileID) {
    // The slot takes the profile first, because SaveMasterProfile writes out the slots and not the
    // profile passed in.
    for (ProfileList& slot : _masterProfile->Profiles) {
        if (slot.ProfileIndex == profileID) slot.profile = data;
    }
    SaveMasterProfile();
}

void GameSave::SaveMasterProfile() {
    if (!_masterProfile) {
        // The master must exist before CreateProfile, which adds slot 0 to it and makes that
        // active.
        _masterProfile = std::make_shared<::MasterProfile>();
        CreateProfile(0);
    }
    // The texts are taken now, from the store as it is; the writer stages each file, then commits them all.
    SaveTexts texts;
    texts.emplace_back(GetMasterProfilePath(), GetMasterSaveFileAsString(*_masterProfile));
    for (int i = 0; i < GetNumberOfCreatedProfiles(); ++i) {
        // Files go by position in the list and lookups by ProfileIndex, so the two must agree, as
        // start-up's 0, 1, 2 do.
        const PlayerProfile& profile = *_masterProfile->Profiles[i].profile;
        profile.SerializeSaveData(GetSaveProfileSubLocation(i), texts);
        texts.emplace_back(GetSaveProfilePath(i), GetPlayerSaveFileAsString(profile));
    }
    _writer.Write(std::move(texts));
    // Once the app is in the background or quitting, the system may end it at any moment.
    if (_paused || Runtime::IsQuitting()) WaitForWrites();
}

void GameSave::OnAppPause(bool paused) {
    // Kept so that a save asked for later in the same pause, such as GameData's, also waits for
    // the disk.
    _paused = paused;
    if (paused) WaitForWrites();
}

void GameSave::OnAppQuit() {
    WaitForWrites();
}

bool GameSave::WaitForWrites() const {
    return _writer.Wait();
}

std::vector<Path> GameSave::StoreFiles() {
    // The master file plus seven files for each of three slots makes 22 paths. The writer and the
    // recovery are given this same list.
    std::vector<Path> files{GetMasterProfilePath()};
    for (int slot = 0; slot < MAX_PROFILES; ++slot) {
        files.push_back(GetSaveProfilePath(slot));
        std::ranges::copy(PlayerProfile::RecordFiles(GetSaveProfileSubLocation(slot)), std::back_inserter(files));
    }
    return files;
}

Path GameSave::SaveProfileImage(std::string_view bytes, int profileID) const {
    const Path file = GetCustomAvatarFilename(profileID);
    Log::Info("Saving profile image to: {}", file.string());
    return Files::Write(file, bytes) ? file : Path();
}

Path GameSave::GetMasterProfilePath() {
    return Files::DataFolder() / MASTER_DATA_PATH;
}

Path GameSave::GetSaveProfilePath(int saveSlot) {
    // The += extends the last part of the path: slot 1 gives "userprofile1.json" beside the folder
    // "userprofile1".
    return GetSaveProfileSubLocation(saveSlot) += ".json";
}

Path GameSave::GetSaveProfileSubLocation(int saveSlot) {
    return Files::DataFolder() / fmt::format("{}{}", USER_PROFILE_PATH, saveSlot);
}

Path GameSave::GetProfileFolder(int id) {
    return Files::DataFolder() / USER_DATA_PATH / fmt::format("{}{}/", USER_PROFILE_PATH, id);
}

Path GameSave::GetCustomAvatarFilename(int id) {
    return GetProfileFolder(id) / USER_CUSTOM_AVATAR_PATH;
}

std::string GameSave::GetMasterSaveFileAsString(const ::MasterProfile& profile) {
    return ToJson(profile);
}

std::string GameSave::GetPlayerSaveFileAsString(const PlayerProfile& profile) {
    return ToJson(profile);
}
