#pragma once

#include "app/Game.h"

/// Keeps a node and its descendants on their own layers when `SetLayerRecursively` passes by.
class IgnoreRecursiveLayerSetting : public Component {
    PLATFORM_COMPONENT(IgnoreRecursiveLayerSetting, Component, ())
};
