#pragma once

#include "app/Game.h"

struct PlayerProfile;

/// Carries a profile to the progression services and back.
class LumoSaveData : public Component {
public:
    bool ExampleData = false;

    void LoadData(PlayerProfile& profile);
    void SaveData(PlayerProfile& profile) const;
    void ResetData() { ExampleData = false; }

    PLATFORM_COMPONENT(LumoSaveData, Component, (ExampleData))
};
