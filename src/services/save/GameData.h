#pragma once

#include "app/startup/AbstractService.h"
#include "services/content/GameCharacter.h"
#include "services/content/LocationType.h"

class BossCharacter;
class LumoSaveData;

namespace Brackenloft::Save {

using GameDataEvent = Event<>;

/// The choices that are shared while the app runs, and the one entry point for saving the game.
class GameData : public AbstractService {
public:
    GameDataEvent AssetVariantChanged;
    Color LockedShadowColor{0.5f, 0.5f, 0.5f, 1};
    GameCharacter SelectedCharacter = GameCharacter::None;
    /// Requests for the next run, which clears them.
    bool ForceLocation = false;
    LocationType LocationToForce = LocationType::City;
    bool ForceBossMission = false;
    Ref<BossCharacter> CurrentBossCharacter;

    void Setup() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

    /// Hands the save store's active profile to the services.
    void LoadActiveProfile();
    void SetActiveProfile() { LoadActiveProfile(); }
    /// Collects the services' state into the active profile and writes the store.
    void Save();
    void ResetData();

    Ref<LumoSaveData> Data() const { return _gameSaveData; }
    const std::string& ButtonClickSound() const { return _buttonClickSound; }
    const std::string& CurrentAssetVariant() const { return _currentAssetVariant; }
    void SetCurrentAssetVariant(std::string variant);
    const std::string& SessionID();
    void ResetSessionID() { _sessionID.clear(); }

private:
    std::string _currentAssetVariant = "2x";
    std::string _buttonClickSound = "SndButton1";
    Ref<LumoSaveData> _gameSaveData;
    std::string _sessionID;

    PLATFORM_COMPONENT(GameData, AbstractService,
                       (LockedShadowColor, SelectedCharacter, ForceLocation, LocationToForce, ForceBossMission))
};

}  // namespace Brackenloft::Save
