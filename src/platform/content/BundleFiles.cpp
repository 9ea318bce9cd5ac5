/*
 * Gathers a bundle's files from the catalogue and installs them by way of a partial folder beside
 * the target. Install fetches one file after another, checks and stores each, and moves the folder
 * into place only after the last. Fetch gives web addresses and local folders the same form of
 * response, so Install need not tell them apart.
 */
#include "platform/content/BundleFiles.h"

#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"

namespace platform {
namespace {

/// A folder that is deleted however its download ends, a cancelled routine included.
struct PartialFolder {
    // Clears what an interrupted run may have left, so that old files do not end up in the new
    // folder.
    explicit PartialFolder(const Path& target) : Location(target.string() + ".partial") { Files::Remove(Location); }
    ~PartialFolder() { Files::Remove(Location); }

    const Path Location;
};

/// A file of unknown size must still count as something to download.
int64_t CountedSize(int64_t size) {
    return std::max<int64_t>(size, 1);
}

}  // namespace

BundleFiles::BundleFiles(const std::string& bundle) {
    // Callers append the name to a folder, and ".." or "a/b" would not name a folder directly
    // below it.
    if (bundle.empty() || bundle.starts_with('.') || bundle.find('/') != std::string::npos) return;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (entry.Bundle != bundle) continue;
        // Entries that share a file count it once, and one without a size does not undo a size
        // already found.
        int64_t& size = _sizes[entry.File];
        const auto bytes = entry.Data->find("bytes");
        if (bytes != entry.Data->end() && bytes->is_number_unsigned()) size = bytes->get<uint32_t>();
    }
}

// Sizes of 0 and 500 give 501, the same sum that Install passes to `arrived` in steps.
int64_t BundleFiles::Bytes() const {
    int64_t total = 0;
    for (const auto& [file, size] : _sizes) total += CountedSize(size);
    return total;
}

bool BundleFiles::AreAllIn(const Path& folder) const {
    // Without the first test, a bundle with no files would count as present everywhere, since
    // all_of holds for an empty map.
    return !Empty() && std::ranges::all_of(_sizes, [&](const auto& file) { return Files::Exists(folder / file.first); });
}

Task<std::string> BundleFiles::Install(std::string address, Path target, Callback<int64_t> arrived) const {
    if (Empty()) co_return "no such bundle";
    const PartialFolder partial(target);
    for (const auto& [file, size] : _sizes) {
        const HttpResponse response = co_await Fetch(address, file);
        if (!response.Ok()) co_return file + ": " + response.Error;
        if (size != 0 && std::ssize(response.Body) != size) co_return file + ": not the size that the catalogue gives";
        if (!Files::Write(partial.Location / file, response.Body)) co_return file + ": cannot be stored";
        arrived(CountedSize(size));
    }
    // A rename cannot replace a folder that has files in it, so the old one goes first, and only
    // once every new file is stored.
    Files::Remove(target);
    std::error_code error;
    std::filesystem::rename(partial.Location, target, error);
    co_return error ? error.message() : "";
}

Pending<HttpResponse> BundleFiles::Fetch(const std::string& address, const std::string& file) {
    if (Http::IsWebAddress(address)) return Http::Get(address + (address.ends_with('/') ? "" : "/") + file);
    return Pending<HttpResponse>::Later([address, file]() -> HttpResponse {
        // Status 0 stands for a request that could not be made, as there is no address.
        if (address.empty()) return {0, "", "no address is configured to download from"};
        std::optional<std::string> bytes = Files::Read(Path(address) / file);
        return bytes ? HttpResponse{200, std::move(*bytes), ""} : HttpResponse{404, "", "not found in " + address};
    });
}

}  // namespace platform
