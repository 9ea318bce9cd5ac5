/*
 * Describes a boss as data, from its pictures and music to the sequences that open and close the
 * encounter and the pools its track is drawn from. It extends the common content record, so a boss
 * has a key and unlock settings like other content.
 */
#pragma once

#include "services/content/AssetData.h"
#include "services/content/TrackSegmentPool.h"

namespace platform {
class Sequence;
}

/// The record of a boss.
class BossData : public AssetData {
public:
    // The `AssetReference` members hold a key to be loaded separately, whereas the two sequences
    // are direct asset pointers.
    AssetReference Boss;
    AssetReference BossMissionIcon;
    // Separate from the inherited `VillainRelationships`; setting one does not set the other.
    AssetVillainRelationship Villain = kNoVillain;
    AssetReference BossIntroMusic;
    AssetReference BossLevelMusic;
    AssetReference BossCompleteMusic;
    AssetReference BossExitSFX;
    /// A copy key.
    std::string BossTitle;
    AssetReference BossIntroBackground;
    AssetPtr<Sequence> IntroAnimation;
    std::string IntroCompleteSignal;
    AssetPtr<Sequence> OutroAnimation;
    std::string OutroPowerupStartedSignal;
    std::string OutroPowerupCompletedSignal;
    // The property list below repeats this spelling, so the two must change together.
    std::string OutroBossDimissedSignal;
    std::string OutroCompleteSignal;
    TrackSegmentPool BossEasyTrackPattern;
    TrackSegmentPool BossMediumTrackPattern;
    TrackSegmentPool BossHardTrackPattern;
    TrackSegmentPool BossCompleteTrackPattern;

    ::AssetType AssetType() const override { return ::AssetType::Boss; }
    /// Refills its four track patterns.
    void SetupBoss();

    PLATFORM_ASSET(BossData, AssetData,
                   (Boss, BossMissionIcon, Villain, BossIntroMusic, BossLevelMusic, BossCompleteMusic, BossExitSFX,
                    BossTitle, BossIntroBackground, IntroAnimation, IntroCompleteSignal, OutroAnimation,
                    OutroPowerupStartedSignal, OutroPowerupCompletedSignal, OutroBossDimissedSignal,
                    OutroCompleteSignal, BossEasyTrackPattern, BossMediumTrackPattern, BossHardTrackPattern,
                    BossCompleteTrackPattern))
};
