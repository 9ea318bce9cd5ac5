#pragma once

#include "app/Game.h"

/// The heights at which a track can run.
enum class TrackLayers { Underground = -1, Ground, Air, Boss };
BOOST_DESCRIBE_ENUM(TrackLayers, Underground, Ground, Air, Boss)
