#pragma once

#include "app/Game.h"

/// The places that a run goes through.
enum class LocationType { City, HollowPeak, Canal, IceWorld };
BOOST_DESCRIBE_ENUM(LocationType, City, HollowPeak, Canal, IceWorld)
