#pragma once

#include "platform/core/Files.h"
#include "platform/core/Pending.h"
#include "platform/core/Runtime.h"

namespace platform {

/// How a download of bundles ended.
struct BundleDownload {
    std::vector<std::string> Names;
    /// Empty if all arrived.
    std::string Error;
};

/// The content that may be missing from the device. A bundle is either shipped in the content folder, or fetched from
/// the configured content address into the data folder, whole or not at all.
class Bundles : public System {
public:
    /// The first call tells the catalogue which bundles are on the device, and adds the updates fetched earlier.
    static Bundles& Get() { return Runtime::Get<Bundles>(); }
    Bundles();

    /// The bytes still to be fetched before everything under a key can load.
    int64_t DownloadSize(std::string_view key) const;
    Pending<BundleDownload> Download(std::string_view key);
    /// Deletes what was downloaded for a key.
    void ClearDownloads(std::string_view key);

    /// The addresses of the catalogues that list bundles unknown here.
    Pending<std::vector<std::string>> CheckForUpdates();
    /// Takes in the new bundles of one of those. The result is the error, if there was one.
    Pending<std::string> Update(const std::string& catalogue);

private:
    std::vector<std::string> MissingUnder(std::string_view key) const;
    bool AddNewBundles(const std::string& catalogueText);
    void Locate(const std::string& bundle);
    Routine RunDownload(std::vector<std::string> bundles, int64_t bytes, Pending<BundleDownload> result);
};

}  // namespace platform
