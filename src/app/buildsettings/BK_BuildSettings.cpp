/*
 * Overwrites both the component's platform and the shared global with Google Play.
 */
#include "app/buildsettings/BK_BuildSettings.h"

void BK_BuildSettings::Setup() {
    platform = BK_Globals::PLATFORM_ID = BK_BuildPlatforms::GooglePlay;
    Log::Info("<color=orange>BK_Globals.PLATFORM_ID: {}</color>", EnumName(platform));
}
