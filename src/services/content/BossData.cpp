/*
 * Runs `Setup` on each of a boss's four track segment pools.
 */
#include "services/content/BossData.h"

void BossData::SetupBoss() {
    BossEasyTrackPattern.Setup();
    BossMediumTrackPattern.Setup();
    BossHardTrackPattern.Setup();
    BossCompleteTrackPattern.Setup();
}
