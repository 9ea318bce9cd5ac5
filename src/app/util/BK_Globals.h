#pragma once

#include "app/Game.h"

/// The store that a build is made for.
enum class BK_BuildPlatforms { iOS, GooglePlay, Amazon, Samsung, Linux, Windows, Mac };
BOOST_DESCRIBE_ENUM(BK_BuildPlatforms, iOS, GooglePlay, Amazon, Samsung, Linux, Windows, Mac)

/// The framework's constants, and the store of this build.
struct BK_Globals {
    static constexpr const char* APP_ID = "KV-ZOT";
    static constexpr const char* PHOTO_ALBUM_NAME = "KV-ZOT";
    static constexpr const char* CONFIG_XML_PATH = "/Resources/Localised/Data/config.xml";
    static constexpr int DEFAULT_LAYER = Layers::kDefault;
    static constexpr int IGNORE_RAYCAST_LAYER = Layers::kIgnoreRaycast;
    static constexpr int NUM_PROFILES = 3;
    static constexpr int SORTING_LAYER_DEFAULT = 0;
    static constexpr int SORTING_LAYER_UI = 1;
    static constexpr int SORTING_LAYER_POPUP = 2;
    static constexpr int LOCALE_ID_EN = 0;
    /// True only inside an editor, and the game has none.
    static constexpr bool TEST_MODE = false;

    static inline BK_BuildPlatforms PLATFORM_ID = BK_BuildPlatforms::iOS;
};
