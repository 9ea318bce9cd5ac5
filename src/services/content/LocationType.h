/*
 * Names the locations, described to Boost so that code can turn values into names and back.
 */
#pragma once

#include "app/Game.h"

enum class LocationType { City, HollowPeak, Canal, IceWorld };
BOOST_DESCRIBE_ENUM(LocationType, City, HollowPeak, Canal, IceWorld)
