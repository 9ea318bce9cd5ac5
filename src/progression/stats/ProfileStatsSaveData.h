#pragma once

#include "progression/missions/ObjectiveArchetype.h"
#include "progression/stats/LinkedNestedStat.h"
#include "services/content/AssetData.h"

namespace Lumo::Game::Stats {

/// Each hero's records and totals over all runs.
struct GameStats {
    LinkedStatInt<GameCharacter> FurthestRun;
    LinkedStatInt<GameCharacter> MostStarsCollected;
    LinkedStatInt<GameCharacter> TotalDistanceRun;
    LinkedStatInt<GameCharacter> TotalStarsCollected;
    LinkedStatInt<GameCharacter> TotalPowerupsCollected;
    LinkedStatInt<GameCharacter> TotalBoxesDodged;
    LinkedStatInt<GameCharacter> TotalBossesDefeated;

    PLATFORM_RECORD(GameStats, (FurthestRun, MostStarsCollected, TotalDistanceRun, TotalStarsCollected,
                                TotalPowerupsCollected, TotalBoxesDodged, TotalBossesDefeated))
};

/// The missions and objectives that each hero has tried and done.
struct MissionStats {
    LinkedStatInt<GameCharacter> MissionsCompleted;
    LinkedStatInt<GameCharacter> MissionsAttempted;
    LinkedNestedStatInt<GameCharacter, ObjectiveArchetype> ObjectivesCompleted;
    LinkedNestedStatInt<GameCharacter, ObjectiveArchetype> ObjectivesAttempted;

    void Reset(GameCharacter character);

    PLATFORM_RECORD(MissionStats, (MissionsCompleted, MissionsAttempted, ObjectivesCompleted, ObjectivesAttempted))
};

/// How far each hero's superpowers are upgraded.
struct CharacterStats {
    /// The superpower that was upgraded last, until a run has shown it off.
    std::optional<std::string> LastUpdatedPowerup;
    LinkedNestedStatString<GameCharacter> PowerupLevel;
    Event<> EventPowerupUpgraded;

    void UpgradeStat(GameCharacter character, const std::string& powerupName);

    PLATFORM_RECORD(CharacterStats, (LastUpdatedPowerup, PowerupLevel))
};

/// The star wallet. Stars are credited to one hero, and paid from those of all.
struct BankStats {
    LinkedStatInt<GameCharacter> Wallet;
    Event<> EventTotalUpdated;

    bool CanPurchase(int price) const { return Wallet.CurrentTotal() >= price; }
    void AddToWallet(GameCharacter character, int amount);
    /// Takes nothing if the wallet is short.
    void Buy(int amount);

    PLATFORM_RECORD(BankStats, (Wallet))
};

/// A profile's four groups of counters.
struct ProfileStatsSaveData {
    Stats::GameStats GameStats;
    Stats::MissionStats MissionStats;
    Stats::CharacterStats CharacterStats;
    Stats::BankStats BankStats;

    PLATFORM_RECORD(ProfileStatsSaveData, (GameStats, MissionStats, CharacterStats, BankStats))
};

}  // namespace Lumo::Game::Stats
