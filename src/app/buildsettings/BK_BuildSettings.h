/*
 * Keeps one set of options per store beside the store in use. The options are plain records, and
 * Setup changes only the choice of store, never the options.
 */
#pragma once

#include "app/startup/AbstractService.h"
#include "app/util/BK_Globals.h"

namespace Brackenloft::BuildSettings::Builder {

/// The options of one store.
struct BK_BuildOptions {
    std::string trackingId;

    std::string ToString() const { return "trackingId: " + trackingId; }

    PLATFORM_RECORD(BK_BuildOptions, (trackingId))
};

struct BK_BuildOptionsGoogle : BK_BuildOptions {
    bool splitApplicationBinary = false;

    // Hides the base version, which is not virtual: called through a BK_BuildOptions reference,
    // only the tracking id is printed.
    std::string ToString() const {
        return BK_BuildOptions::ToString() + ", splitApplicationBinary: " + (splitApplicationBinary ? "True" : "False");
    }

    PLATFORM_DERIVED_RECORD(BK_BuildOptionsGoogle, BK_BuildOptions, (splitApplicationBinary))
};

/// Fixes, at start-up, the store that this build is for.
class BK_BuildSettings : public AbstractService {
public:
    // This default lasts only until Setup, which replaces it with GooglePlay.
    BK_BuildPlatforms platform = BK_BuildPlatforms::iOS;
    BK_BuildOptions iOS;
    BK_BuildOptionsGoogle GooglePlay;
    BK_BuildOptions Amazon;
    BK_BuildOptions Samsung;

    void Setup() override;

    PLATFORM_COMPONENT(BK_BuildSettings, AbstractService, (platform, iOS, GooglePlay, Amazon, Samsung))
};

}  // namespace Brackenloft::BuildSettings::Builder
