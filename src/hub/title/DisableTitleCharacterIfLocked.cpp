/*
 * Asks the inventory once, at the start, and switches its own node off for a locked hero; nothing
 * here switches it on again.
 */
#include "hub/title/DisableTitleCharacterIfLocked.h"

#include "app/startup/Services.h"
#include "progression/inventory/InventoryService.h"

void DisableTitleCharacterIfLocked::Start() {
    const bool unlocked = Services::InventoryService()->IsCharacterUnlocked(GameCharacter);
    Log::Info("Is character unlocked? {} {}", unlocked, EnumName(GameCharacter));
    if (!unlocked) GetNode().SetActive(false);
}
