#pragma once

#include <string>
#include <vector>

namespace platform {

struct CatalogueEntry;

/// Where an asset or a bundle comes from, and what must be on the device before it loads.
struct ResourceLocation {
    static constexpr const char* kBundleKind = "bundle";

    std::string PrimaryKey;
    std::string InternalId;
    /// The catalogue's kind, or `kBundleKind`.
    std::string Kind;
    std::vector<ResourceLocation> Dependencies;

    bool HasDependencies() const { return !Dependencies.empty(); }

    static ResourceLocation Of(const CatalogueEntry& entry);
    /// The locations under a key or label; if a type is named, those of it or derived from it.
    static std::vector<ResourceLocation> Find(std::string_view key, std::string_view typeName = {});
};

}  // namespace platform
