/*
 * Changes a profile's counters and, for upgrades and the wallet, raises the event afterwards, so
 * that listeners reading the counters find the new values.
 */
#include "progression/stats/ProfileStatsSaveData.h"

namespace Lumo::Game::Stats {

void MissionStats::Reset(GameCharacter character) {
    // For the two mission counters, this also takes the hero's count off the lifetime total: 4 out
    // of 10 leaves 6.
    MissionsCompleted.ResetStat(character);
    MissionsAttempted.ResetStat(character);
    ObjectivesCompleted.ResetStat(character);
    ObjectivesAttempted.ResetStat(character);
}

void CharacterStats::UpgradeStat(GameCharacter character, const std::string& powerupName) {
    PowerupLevel.UpdateStat(character, powerupName, 1);
    EventPowerupUpgraded.Raise();
}

void BankStats::AddToWallet(GameCharacter character, int amount) {
    Wallet.UpdateStat(character, amount);
    EventTotalUpdated.Raise();
}

void BankStats::Buy(int amount) {
    // If the wallet is short this takes nothing, yet the event below is still raised; CanPurchase
    // tells the two cases apart beforehand.
    Wallet.RemoveFromStat(amount);
    EventTotalUpdated.Raise();
}

}  // namespace Lumo::Game::Stats
