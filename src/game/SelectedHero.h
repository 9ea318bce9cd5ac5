#pragma once

#include "services/content/GameCharacter.h"

class CharacterData;

namespace platform {
class Texture;
}

/// Shortcuts to the hero whom the player has chosen.
namespace SelectedHero {

GameCharacter Name();
AssetPtr<CharacterData> Record();
int MissionsCompleted();
/// Makes the next loading view close in through the hero's emblem, if it is of the kind that can.
void ShowOnLoadingView();
/// Keeps the face sheet of the hero in front loaded from one screen to the next, in place of the one kept before: the
/// hub, the run and the hub again all show that face, and each would otherwise read its large sheet again.
void KeepFace(AssetPtr<platform::Texture> sheet);

}  // namespace SelectedHero
