#pragma once

#include <deque>
#include <unordered_map>

#include "platform/core/Files.h"
#include "platform/core/Runtime.h"
#include "platform/core/ValueType.h"

namespace platform {

/// One asset as the catalogue lists it.
struct CatalogueEntry {
    std::string Key;
    /// "scene", "template", "record", "sprite"...: picks the loader.
    std::string Kind;
    /// The name of the asset's type.
    std::string Type;
    /// Its file, relative to `Folder`.
    std::string File;
    /// Empty for what is built in.
    std::string Bundle;
    /// Further keys that it answers to, with others.
    std::vector<std::string> Labels;
    /// Where it is on this device; empty while its bundle is still to be downloaded.
    Path Folder;
    /// The whole entry, for what only its loader knows.
    std::shared_ptr<const Json> Data;

    Path FullPath() const { return Folder / File; }
};

/// The entries of catalogues, and those of each key and label. It is built on whichever thread reads the file.
struct CatalogueListing {
    std::deque<CatalogueEntry> Entries;
    std::unordered_map<std::string, std::vector<CatalogueEntry*>> ByKey;
    /// The entries refused on the way, for the main thread to tell of.
    std::vector<std::string> Refusals;
};

/// The list of all content. Keys are looked up here and never used as paths.
class Catalogue : public System {
public:
    /// The runtime's, read from "catalogue.json" in the content folder.
    static Catalogue& Get() { return Runtime::Get<Catalogue>(); }
    /// Starts reading the runtime's catalogue file, and listing its entries, on a thread of its own, for the first
    /// `Get` to take; it is large enough to be worth it while a window opens.
    static void ReadSoon();
    Catalogue();

    /// False if the file was missing or broken.
    bool Valid() const { return _valid; }
    /// Adds the entries of a catalogue whose files lie in `folder`; each replaces an earlier one of its key and kind.
    /// An entry whose file would lie outside the folder is refused.
    void Add(const Json& catalogue, const Path& folder);
    /// Says where the files of a bundle lie; an empty path, that they are not on this device.
    void SetBundleFolder(std::string_view bundle, const Path& folder);

    const std::deque<CatalogueEntry>& Entries() const { return _listing.Entries; }
    /// The entries with that key or label, in catalogue order; if a type is named, those of it or derived from it.
    std::vector<const CatalogueEntry*> Find(std::string_view key, std::string_view typeName = {}) const;
    /// The first of those, or null.
    const CatalogueEntry* FindFirst(std::string_view key, std::string_view typeName = {}) const;

private:
    bool _valid = false;
    CatalogueListing _listing;
};

}  // namespace platform
