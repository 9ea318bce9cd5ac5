/*
 * Offers stateless, static searches over resource locations, which return their results by value
 * and leave the input unchanged.
 */
#pragma once

#include "app/Game.h"
#include "platform/content/ResourceLocation.h"

namespace Brackenloft::AddressableManagement {

/// Searches through resource locations and their dependencies.
class ResourceLocationUtils {
public:
    // `kind` must equal the location's `Kind` exactly. No match gives an empty list.
    static std::vector<std::string> FindAllKeysOfType(const ResourceLocation& location, std::string_view kind);
    static std::vector<std::string> FindAllKeysOfType(const std::vector<ResourceLocation>& locations, std::string_view kind);
    static std::vector<ResourceLocation> FindAllSpriteAtlases(const std::vector<ResourceLocation>& locations);
    static void PrintResourcesRecursive(const ResourceLocation& location);
};

}  // namespace Brackenloft::AddressableManagement
