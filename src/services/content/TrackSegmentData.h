#pragma once

#include "services/content/TrackLayers.h"

enum class TrackSegmentType { Character, VehicleSpawner, Vehicle, LocationSpawner };
BOOST_DESCRIBE_ENUM(TrackSegmentType, Character, VehicleSpawner, Vehicle, LocationSpawner)

/// A segment's role in a stretch of track.
enum class TrackPlacement { Normal, Start, End };
BOOST_DESCRIBE_ENUM(TrackPlacement, Normal, Start, End)

/// What the track must know of a tile before it is made. One without a template stands for a plain, empty tile.
struct TrackSegmentData {
    static constexpr int kNoSublocation = -1;

    TrackLayers Layer = TrackLayers::Ground;
    ::TrackPlacement TrackPlacement = ::TrackPlacement::Normal;
    AssetReference TrackSegment;
    /// In rows.
    int SegmentLength = 10;
    Vec3 EntryPoint;
    Vec3 ExitPoint;
    /// The sub-location it was handed out for.
    int Sublocation = kNoSublocation;

    PLATFORM_RECORD(TrackSegmentData, (Layer, TrackPlacement, TrackSegment, SegmentLength, EntryPoint, ExitPoint))
};
