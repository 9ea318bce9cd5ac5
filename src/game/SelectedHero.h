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
/// Hands the next loading view the hero's emblem, which only the mask wipe shows.
void ShowOnLoadingView();
/// Hands the emblem to the mask wipe that is already chosen, and starts reading the emblem's sheet, which the wipe's
/// first frame draws.
void ShowOnMaskWipe();
/// Makes the next view change, and those after it, close in through the hero's emblem with the mask wipe, as
/// `ShowOnMaskWipe` does.
void CloseInThroughEmblem();
/// Keeps the face sheet of the hero in front loaded from one screen to the next, in place of the one kept before: the
/// hub, the run and the hub again all show that face, and each would otherwise read its large sheet again.
void KeepFace(AssetPtr<platform::Texture> sheet);

}  // namespace SelectedHero
