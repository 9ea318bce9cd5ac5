#pragma once

#include "services/content/TrackSegmentData.h"

/// A bag of segments that hands each out once before any repeats, keeping to the lane the last one left by.
class TrackSegmentPool {
public:
    /// Names the pool's random stream.
    std::string RandomID = NewRandomID();
    TrackSegmentType type = TrackSegmentType::Character;
    TrackLayers layer = TrackLayers::Ground;
    std::vector<TrackSegmentData> Segments;

    /// Refills the bag.
    void Setup();
    /// Nothing only if the pool has no segments.
    std::optional<TrackSegmentData> SelectFromPool(TrackPlacement placementType, int sublocation);
    bool HasPlacement(TrackPlacement placementType) const;

private:
    static std::string NewRandomID();
    std::vector<size_t> Candidates(TrackPlacement placementType, std::optional<float> lane) const;

    // Indices into `Segments`.
    std::vector<size_t> _usedSegments;
    std::vector<size_t> _availableSegments;

    PLATFORM_RECORD(TrackSegmentPool, (RandomID, type, layer, Segments))
};
