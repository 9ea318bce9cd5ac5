#pragma once

#include "app/Game.h"

/// Helpers for nodes.
namespace GameObjectExtension {

/// Sets the layer of a node and its descendants, but not from an `IgnoreRecursiveLayerSetting` down.
void SetLayerRecursively(NodeRef value, int layer);

}  // namespace GameObjectExtension
