#include "services/content/BossData.h"

#include "runner/track/TrackSegmentPool.h"

void BossData::SetupBoss() {
    for (const auto& pool : {BossEasyTrackPattern, BossMediumTrackPattern, BossHardTrackPattern, BossCompleteTrackPattern}) {
        pool->Setup();
    }
}
