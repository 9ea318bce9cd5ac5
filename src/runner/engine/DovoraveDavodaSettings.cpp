/*
 * Checks on loading that the difficulty ranges are complete, and looks them up by level with a
 * fallback for a missing one.
 */
#include "runner/engine/DovoraveDavodaSettings.h"

#include <limits>

void DovoraveDavodaSettings::OnLoaded() {
    if (std::ssize(DistanceBeforeIncreasingDifficultyRange) >= kDifficultyLevels) return;
    Log::Error("{} needs {} ranges in DistanceBeforeIncreasingDifficultyRange", AssetName(), kDifficultyLevels);
}

Vec2 DovoraveDavodaSettings::DistanceBeforeIncreasingDifficulty(int level) const {
    if (level < 0 || level >= std::ssize(DistanceBeforeIncreasingDifficultyRange)) {
        // With two ranges, level 2 gets the largest float, a distance that no run reaches.
        return Vec2(std::numeric_limits<float>::max());
    }
    return DistanceBeforeIncreasingDifficultyRange[level];
}
