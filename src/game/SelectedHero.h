#pragma once

#include "services/content/GameCharacter.h"

class CharacterData;

/// Shortcuts to the hero whom the player has chosen.
namespace SelectedHero {

GameCharacter Name();
AssetPtr<CharacterData> Record();
int MissionsCompleted();
/// Makes the next loading view close in through the hero's emblem, if it is of the kind that can.
void ShowOnLoadingView();

}  // namespace SelectedHero
