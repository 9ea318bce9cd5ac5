/*
 * Walks trees of resource locations to collect keys or atlases, or to log them. Each search goes
 * depth first and keeps duplicates, so a dependency shared by two locations is reported twice.
 */
#include "services/content/ResourceLocationUtils.h"

// A match ends the descent: its own key is the whole answer, and matches among its dependencies
// are not reported. Otherwise the two overloads call each other, level by level.
std::vector<std::string> ResourceLocationUtils::FindAllKeysOfType(const ResourceLocation& location, std::string_view kind) {
    if (location.Kind == kind) return {location.PrimaryKey};
    return FindAllKeysOfType(location.Dependencies, kind);
}

std::vector<std::string> ResourceLocationUtils::FindAllKeysOfType(const std::vector<ResourceLocation>& locations, std::string_view kind) {
    std::vector<std::string> keys;
    for (const ResourceLocation& location : locations) {
        std::ranges::move(FindAllKeysOfType(location, kind), std::back_inserter(keys));
    }
    return keys;
}

// Unlike the key search, this goes on below a match, so an atlas that depends on another atlas
// yields both, the outer one first.
std::vector<ResourceLocation> ResourceLocationUtils::FindAllSpriteAtlases(const std::vector<ResourceLocation>& locations) {
    std::vector<ResourceLocation> atlases;
    for (const ResourceLocation& location : locations) {
        if (location.Kind == "atlas") atlases.push_back(location);
        std::ranges::move(FindAllSpriteAtlases(location.Dependencies), std::back_inserter(atlases));
    }
    return atlases;
}

void ResourceLocationUtils::PrintResourcesRecursive(const ResourceLocation& location) {
    Log::Info("||------ Resource Location ------||");
    Log::Info("Address: {}", location.PrimaryKey);
    Log::Info("Id: {}", location.InternalId);
    Log::Info("Type: {0}", location.Kind);
    Log::Info("Deps?: {0}", location.HasDependencies() ? "True" : "False");
    if (!location.HasDependencies()) return;
    Log::Info("||------ Dependencies ------||");
    for (const ResourceLocation& dependency : location.Dependencies) PrintResourcesRecursive(dependency);
    Log::Info("//------ Dependencies End ------//");
}
