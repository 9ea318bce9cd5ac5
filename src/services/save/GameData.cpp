/*
 * Moves progress between the save store's active profile and the services, through a LumoSaveData
 * component that Setup creates before its first load. The store must already have an active
 * profile by then, as its ID is read.
 */
#include "services/save/GameData.h"

#include "app/startup/Services.h"
#include "platform/device/Device.h"
#include "services/save/GameSave.h"
#include "services/save/LumoSaveData.h"

void GameData::Setup() {
    _gameSaveData = Node::Create("GameData", this)->Add<LumoSaveData>();
    LoadActiveProfile();
}

void GameData::OnAppPause(bool paused) {
    if (paused) Save();
}

void GameData::OnAppQuit() {
    Save();
}

void GameData::LoadActiveProfile() {
    const GameSave::Profile profile = Services::Save()->ActiveProfile();
    Log::Info("Loading player data {}", profile->ProfileID);
    _gameSaveData->LoadData(*profile);
}

void GameData::Save() {
    const GameSave::Profile profile = Services::Save()->ActiveProfile();
    Log::Info("Saving active profile {}", profile->ProfileID);
    // The services fill the profile first, because the store takes its texts from it.
    _gameSaveData->SaveData(*profile);
    Services::Save()->Save();
}

void GameData::ResetData() {
    Services::Save()->ResetActiveProfile();
    _gameSaveData->ResetData();
}

void GameData::SetCurrentAssetVariant(std::string variant) {
    // The exchange returns the old variant, so setting "2x" over "2x" raises nothing.
    if (std::exchange(_currentAssetVariant, variant) != variant) AssetVariantChanged.Raise();
}

const std::string& GameData::SessionID() {
    if (_sessionID.empty()) _sessionID = Device::NewGuid();
    return _sessionID;
}
