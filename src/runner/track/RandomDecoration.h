#pragma once

#include "app/Game.h"

/// Shows one piece of scenery, picked from a common, an occasional and a rare list.
class RandomDecoration final : public Component {
public:
    std::vector<AssetReference> HighChance;
    std::vector<AssetReference> MediumChance;
    std::vector<AssetReference> LowChance;

private:
    void Start() override { RunTask(CreateDecoration()); }
    Routine CreateDecoration();

    PLATFORM_COMPONENT(RandomDecoration, Component, (HighChance, MediumChance, LowChance))
};
