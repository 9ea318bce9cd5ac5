#pragma once

#include "app/Game.h"

/// The four independent rows of tiles. All lie at height 0; heights are in the tiles themselves.
enum class TrackLayers { Underground = -1, Ground, Air, Boss };
BOOST_DESCRIBE_ENUM(TrackLayers, Underground, Ground, Air, Boss)

inline constexpr std::array kAllTrackLayers{TrackLayers::Underground, TrackLayers::Ground, TrackLayers::Air,
                                            TrackLayers::Boss};

/// One value for each track layer.
template <class T>
class PerLayer {
public:
    explicit PerLayer(const T& value = {}) { _values.fill(value); }

    T& operator[](TrackLayers layer) { return _values[static_cast<int>(layer) + 1]; }
    const T& operator[](TrackLayers layer) const { return _values[static_cast<int>(layer) + 1]; }

private:
    std::array<T, kAllTrackLayers.size()> _values;
};
