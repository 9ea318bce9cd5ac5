#pragma once

#include "app/Game.h"

class GameEngine;

/// What a player sees of the running game.
namespace playtest {

/// Whether the view, popup or overlay of that type name has finished showing, and no wipe covers the view.
bool IsScreenShown(std::string_view name);
/// The run's engine while the run's screen is shown with no popup over it; null otherwise.
Ref<GameEngine> RunOnScreen();

/// The visible nodes with that name, or at a path that may begin at any depth.
std::vector<Ref<Node>> FindVisible(std::string_view path);
/// Where to press the visible node of that name or path; of several, one that nothing covers is preferred.
std::optional<Vec2> PointOf(std::string_view path);
/// The middles of all visible buttons.
std::vector<Vec2> ButtonPoints();
/// The visible texts on a node and below it.
std::vector<std::string> TextsOf(const Node& node);

/// One JSON line that says what is on the screen.
std::string DescribeScreen();

}  // namespace playtest
