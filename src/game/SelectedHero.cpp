/*
 * Looks up the chosen hero afresh from the save data at each call, so a new choice takes effect at
 * once, and hands the hero's emblem to the view manager. No emblem is handed over when the
 * inventory has no record of the hero.
 */
#include "game/SelectedHero.h"

#include "app/startup/Services.h"
#include "app/view/ViewManager.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "progression/inventory/InventoryService.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/content/CharacterData.h"
#include "services/save/GameData.h"

class SpriteMaskTransition;

namespace {

// One slot for the whole runtime, so the sheet in it outlasts the screen that set it.
struct KeptFace : System {
    AssetPtr<Texture> Sheet;
};

}  // namespace

GameCharacter SelectedHero::Name() {
    return Services::Data()->SelectedCharacter;
}

AssetPtr<CharacterData> SelectedHero::Record() {
    return Services::InventoryService()->GetUnlockedCharacter(Name());
}

int SelectedHero::MissionsCompleted() {
    return Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(Name());
}

void SelectedHero::ShowOnLoadingView() {
    if (const AssetPtr<CharacterData> hero = Record()) Services::View()->SetLoadingViewVO(hero->TransitionSprite);
}

void SelectedHero::ShowOnMaskWipe() {
    const AssetPtr<CharacterData> hero = Record();
    if (!hero) return;
    const AssetPtr<Sprite>& shape = hero->TransitionSprite;
    Services::View()->SetLoadingViewVO(shape);
    // The wipe's first frame draws it.
    if (shape) shape->ReadAhead();
}

void SelectedHero::CloseInThroughEmblem() {
    ShowOnMaskWipe();
    // The wipe is chosen even when `Record` is null and no emblem was handed over.
    Services::View()->SetOverrideLoadingView<SpriteMaskTransition>();
}

void SelectedHero::KeepFace(AssetPtr<Texture> sheet) {
    Runtime::Get<KeptFace>().Sheet = std::move(sheet);
}
