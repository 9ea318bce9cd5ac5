#pragma once

#include "app/startup/AbstractService.h"
#include "services/save/MasterProfile.h"
#include "services/save/SaveWriter.h"

namespace Brackenloft::Save {

/// The save store: one master file and three profile slots, kept in memory and written back whole. The store in
/// memory is what the game reads; a save takes copies of its texts and writes them on a thread of its own.
class GameSave : public AbstractService {
public:
    using Profile = std::shared_ptr<PlayerProfile>;

    static constexpr int MAX_PROFILES = 3;
    static constexpr const char* USER_DATA_PATH = "user";
    static constexpr const char* MASTER_DATA_PATH = "save.json";
    static constexpr const char* USER_PROFILE_PATH = "userprofile";
    static constexpr const char* USER_CUSTOM_AVATAR_PATH = "custom-avatar.png";

    void Setup() override;
    /// Once in the background and when quitting, the game waits for the disk, up to `SaveWriter::kLongestWait`.
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    const std::shared_ptr<::MasterProfile>& MasterProfile() const { return _masterProfile; }
    const Profile& ActiveProfile() const { return _activeProfile; }
    int MaxProfiles() const { return MAX_PROFILES; }
    /// False while the active profile is still the one that start-up picked.
    bool WasProfileChosen() const { return _profileChosen; }

    /// Null if there is no such slot.
    Profile GetProfile(int index) const;
    /// The active profile if there is no such slot.
    Profile GetUserProfile(int profileID);
    Profile LoadUserProfile(int profileID);
    bool IsProfileCreated(int profileID) const;
    /// The number of slots, whether or not their profiles were created.
    int GetNumberOfCreatedProfiles() const;
    bool HasALastUsedSaveFile() const;
    Profile LastUsedSave() const;
    void LoadLastUsedSave();
    void SetActiveProfile(Profile p);
    void SetActiveProfile(int index, bool setLastUsed);
    /// True when no language is stored.
    bool LanguageSelected() const;

    void CreateFirstRunSaveFile(int profileID);
    void CreateProfile(int index);
    void CreateProfileAndSetAsActive(int index);
    Profile ResetProfile(int index);
    void ResetActiveProfile();

    void Save();
    void Save(Profile data);
    void Save(Profile data, int profileID);
    /// Writes the whole store, on the writer's thread.
    void SaveMasterProfile();
    /// False, and logged, if the disk has not finished the saves asked for within `SaveWriter::kLongestWait`.
    bool WaitForWrites() const;
    /// Reads a slot as the last save left it, once the saves asked for are written.
    Profile LoadProfileFromDisk(int index) const;
    /// The file's path; empty if it could not be written.
    Path SaveProfileImage(std::string_view bytes, int profileID) const;

    static Path GetMasterProfilePath();
    static Path GetSaveProfilePath(int saveSlot);
    /// The folder of a slot's records.
    static Path GetSaveProfileSubLocation(int saveSlot);
    /// The folder of a slot's avatar.
    static Path GetProfileFolder(int id);
    static Path GetCustomAvatarFilename(int id);
    /// Every file that a save of the store may write.
    static std::vector<Path> StoreFiles();

    static std::string GetMasterSaveFileAsString(const ::MasterProfile& profile);
    static std::string GetPlayerSaveFileAsString(const PlayerProfile& profile);
    static std::string GetSaveFileAsString(const PlayerProfile& profile) { return GetPlayerSaveFileAsString(profile); }

private:
    void CreateMasterJSONFile();

    Profile _activeProfile;
    std::shared_ptr<::MasterProfile> _masterProfile;
    bool _profileChosen = false;
    bool _paused = false;
    SaveWriter _writer{Files::DataFolder(), StoreFiles()};

    PLATFORM_COMPONENT(GameSave, AbstractService, ())
};

}  // namespace Brackenloft::Save
