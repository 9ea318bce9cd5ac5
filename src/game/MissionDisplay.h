#pragma once

#include "progression/missions/Mission.h"
#include "progression/missions/Objective.h"
#include "services/content/GameCharacter.h"

namespace platform {
class Text;
}

/// How missions are written and pictured, the same on every screen.
namespace MissionDisplay {

/// Minutes and seconds: "01:30".
std::string Clock(int seconds);
/// Fills the "MissionObjectiveText" of a row with the target, and its "Icon" with the objective's picture.
void FillRow(Node& row, const Objective& objective);
/// A filled copy of `row`, placed after its siblings.
Ref<Node> AddRow(Node& row, const Objective& objective);
/// The number of the mission that `hero` plays next, counting from one: the missions completed, plus one.
int NextMissionNumber(GameCharacter hero);
/// The villains' portraits that the rows of `mission` show, for them to be read before the rows are filled.
std::vector<platform::AnyAssetPtr> VillainPortraitsOf(const Mission& mission);
/// The copy text of `key` with its placeholder replaced by the number, in a font that has its characters.
void SetMissionHeading(Text& heading, std::string_view key, int missionNumber);

}  // namespace MissionDisplay
