/*
 * Describes catalogue entries as locations, with an entry's bundle as its single dependency.
 */
#include "platform/content/ResourceLocation.h"

#include "platform/content/Catalogue.h"

namespace platform {

ResourceLocation ResourceLocation::Of(const CatalogueEntry& entry) {
    ResourceLocation location{entry.Key, entry.File, entry.Kind, {}};
    // The dependency's `InternalId` is the folder of the bundle's files, and so is empty while the
    // entry has none. Built-in entries get no dependency.
    if (!entry.Bundle.empty()) location.Dependencies.push_back({entry.Bundle, entry.Folder.string(), kBundleKind, {}});
    return location;
}

std::vector<ResourceLocation> ResourceLocation::Find(std::string_view key, std::string_view typeName) {
    std::vector<ResourceLocation> locations;
    for (const CatalogueEntry* entry : Catalogue::Get().Find(key, typeName)) locations.push_back(Of(*entry));
    return locations;
}

}  // namespace platform
