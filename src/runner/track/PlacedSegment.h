#pragma once

#include "runner/track/TrackManager.h"

/// A tile's place on the track, which is settled before the tile itself exists.
struct PlacedSegment {
    /// Where the tile begins, relative to the track's node.
    Vec3 Position;
    Ref<TrackSegment> Segment;
    /// It was cleared while its tile was still being made.
    bool DestroyOnLoad = false;
    int SegmentLength = 0;
    int Sublocation = TrackSegmentData::kNoSublocation;
    TrackManager::TrackEventType TrackEventStartedOnTile = TrackManager::TrackEventType::None;
    TrackManager::TrackEventType TrackEventEndedOnTile = TrackManager::TrackEventType::None;

    /// Destroys the tile, now or when it arrives.
    void Discard();
};
