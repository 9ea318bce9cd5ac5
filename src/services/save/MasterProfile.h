#pragma once

#include "services/save/PlayerProfile.h"

/// One profile slot.
struct ProfileList {
    int ProfileIndex = 0;
    std::shared_ptr<PlayerProfile> profile;

    PLATFORM_RECORD(ProfileList, (ProfileIndex, profile))
};

/// What is saved for the app as a whole.
struct MasterProfile {
    int CreatedProfiles = 0;
    /// Written for completeness; the slots' own files are what is read back.
    std::vector<ProfileList> Profiles;
    int LastUsedProfile = -1;
    bool MusicMuted = false;
    bool SFXMuted = false;
    std::optional<std::string> SelectedLanguage;
    std::optional<std::string> VersionNumberStartedWith;
    /// Set once the first-open event has been sent.
    bool FirstRun = false;

    PLATFORM_RECORD(MasterProfile, (CreatedProfiles, Profiles, LastUsedProfile, MusicMuted, SFXMuted, SelectedLanguage, VersionNumberStartedWith, FirstRun))
};
