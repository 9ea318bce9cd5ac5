#include "services/content/AssetData.h"

// These records have no code of their own; including them registers their types.
#include "services/content/HideoutItemData.h"
#include "services/content/InventoryDatabase.h"
#include "services/content/VehicleData.h"

bool IAssetCharacterRelationship::IsCharacterInCharacterRelationships(GameCharacter gameCharacter) const {
    if (gameCharacter < GameCharacter::Zephyrin || gameCharacter > GameCharacter::Dovrin) return false;
    const int flag = 1 << (static_cast<int>(gameCharacter) - 1);
    return (static_cast<int>(CharacterRelationships) & flag) != 0;
}
