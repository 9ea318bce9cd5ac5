/*
 * Turns missions and objectives into what a screen shows: rows with target, colour and icon,
 * headings with a number, and portraits read ahead. It keeps no state of its own; what it needs
 * comes from its arguments and the services. `AddRow` builds on `FillRow`, which finds the row's
 * parts by node name.
 */
#include "game/MissionDisplay.h"

#include "app/startup/Services.h"
#include "localisation/CMS.h"
#include "localisation/LocalisedText.h"
#include "platform/render/Sprite.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progression/inventory/InventoryService.h"
#include "progression/stats/LinkedStat.h"
#include "progression/stats/ProfileStatsService.h"
#include "services/content/AddressablesService.h"
#include "services/content/BossData.h"
#include "services/content/ImageExtension.h"

namespace {

// A boss objective takes its icon from the chosen boss's data, any other kind from its blueprint.
void ShowIcon(Ref<Image> icon, const Objective& objective) {
    if (objective.BlueprintArchetype() != ObjectiveArchetype::Boss) {
        return ImageExtension::SetSprite(icon, objective.Blueprint()->IconKey());
    }
    if (const AssetPtr<BossData> boss = Services::InventoryService()->GetBoss(objective.SelectedBoss())) {
        return ImageExtension::SetSprite(icon, boss->BossMissionIcon);
    }
    // The villain's pack may not have been taken in yet; the row keeps the picture it has.
    Log::Info("Trying to load objective icon - no data for boss ");
}

}  // namespace

std::string MissionDisplay::Clock(int seconds) {
    // Minutes and seconds only, with whole hours dropped: 125 gives 02:05, and so does 3725.
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

void MissionDisplay::FillRow(Node& row, const Objective& objective) {
    // An objective without a blueprint leaves the row as it is, including whatever text it already
    // has.
    if (!objective.Blueprint()) return;
    const Ref<Text> text = row.Find<Text>("MissionObjectiveText");
    const bool timed = objective.BlueprintArchetype() == ObjectiveArchetype::Timed;
    text->SetText(timed ? Clock(objective.TargetScore()) : std::to_string(objective.TargetScore()));
    text->Tint = objective.Blueprint()->ObjectiveColor;
    // The icon is searched for under the text node, not under the row.
    ShowIcon(text->Find<Image>("Icon"), objective);
}

Ref<Node> MissionDisplay::AddRow(Node& row, const Objective& objective) {
    // The copy goes under the same parent, and the row it was made from is not changed.
    const Ref<Node> copy = Duplicate(row, {.Parent = row.Parent()});
    FillRow(*copy, objective);
    return copy;
}

// The caller must hold the result for as long as the pictures should stay loaded. Objectives of
// other kinds and bosses without data are skipped, so the list may be shorter than the mission's
// and its positions do not match.
std::vector<platform::AnyAssetPtr> MissionDisplay::VillainPortraitsOf(const Mission& mission) {
    std::vector<platform::AnyAssetPtr> portraits;
    for (const std::shared_ptr<Objective>& objective : mission.Objectives()) {
        if (!objective->Blueprint() || objective->BlueprintArchetype() != ObjectiveArchetype::Boss) continue;
        if (const AssetPtr<BossData> boss = Services::InventoryService()->GetBoss(objective->SelectedBoss())) {
            portraits.push_back(
                Services::Addressables()->LoadAssetFromReferenceNonAsync<Sprite>(boss->BossMissionIcon));
        }
    }
    return portraits;
}

int MissionDisplay::NextMissionNumber(GameCharacter hero) {
    // One more than the hero has completed: after 4 missions the next is number 5.
    return CappedSum(Services::ProfileStatsService()->MissionStats().MissionsCompleted.GetStat(hero), 1);
}

void MissionDisplay::SetMissionHeading(Text& heading, std::string_view key, int missionNumber) {
    constexpr std::string_view kPlaceholder = "[X]";
    std::string text = Services::CMS()->GetText(key);
    // Only the first placeholder is replaced, so "Mission [X]" with 7 becomes "Mission 7". A text
    // without one is shown unchanged.
    if (const size_t at = text.find(kPlaceholder); at != std::string::npos) {
        text.replace(at, kPlaceholder.size(), std::to_string(missionNumber));
    }
    heading.SetText(std::move(text));
    LocalisedText::SetMissionHeading(heading);
}
