#pragma once

#include "app/Game.h"

namespace Brackenloft::BuildSettings::Builder {

enum class AndroidBuildSystemName { Gradle, Internal };
BOOST_DESCRIBE_ENUM(AndroidBuildSystemName, Gradle, Internal)

/// What the packaging of a phone build is told. The running game never reads it.
class BuildSettingsData : public Asset {
public:
    std::string ProjectName;
    bool UsesTracking = true;
    bool UsesCamera = false;
    bool UsesShop = false;
    std::string CustomDefines;
    std::vector<std::string> PathsToItemsToDeleteInMobileBuild;
    std::vector<std::string> AssetBundlesToKeep;
    std::string AndroidKeystorePath;
    std::string AndroidKeyAlias;
    AndroidBuildSystemName androidBuildSystem = AndroidBuildSystemName::Gradle;
    bool BuildAndroidAppBundle = false;
    bool UseCustomGradleVersion = false;
    std::string GradlePath;
    bool UseCustomSDKVersion = false;
    std::string SDKPath;
    bool UseCustomNDKVersion = false;
    std::string NDKPath;

    // The passwords come from environment variables of the same names, so that they are never stored.
    static std::string AndroidKeystorePassword();
    static std::string AndroidKeyAliasPassword();

    PLATFORM_ASSET(BuildSettingsData, Asset,
                   (ProjectName, UsesTracking, UsesCamera, UsesShop, CustomDefines, PathsToItemsToDeleteInMobileBuild,
                    AssetBundlesToKeep, AndroidKeystorePath, AndroidKeyAlias, androidBuildSystem, BuildAndroidAppBundle,
                    UseCustomGradleVersion, GradlePath, UseCustomSDKVersion, SDKPath, UseCustomNDKVersion, NDKPath))
};

}  // namespace Brackenloft::BuildSettings::Builder
