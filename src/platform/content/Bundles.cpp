/*
 * Keeps track of which bundles are on the device, downloads those that are missing, and takes in
 * new ones from a later catalogue. Locate is the central step: it looks for a bundle's files and
 * sets its folder in the catalogue, empty if they are not all in one place. MissingUnder, and
 * through it DownloadSize and Download, go by that folder, so Locate must follow each change to
 * the files. CheckForUpdates only looks for news; Update adds it and saves the catalogue for the
 * next start.
 */
#include "platform/content/Bundles.h"

#include <set>

#include "platform/content/BundleFiles.h"
#include "platform/content/Catalogue.h"
#include "platform/core/Json.h"
#include "platform/device/DeviceSettings.h"

namespace platform {
namespace {

constexpr const char* kCatalogueFile = "catalogue.json";

Path DownloadsFolder() {
    return Files::DataFolder() / "Bundles";
}

std::set<std::string> KnownBundles() {
    std::set<std::string> bundles;
    for (const CatalogueEntry& entry : Catalogue::Get().Entries()) {
        if (!entry.Bundle.empty()) bundles.insert(entry.Bundle);
    }
    return bundles;
}

/// The entries of a catalogue that belong to bundles unknown here.
Json NewEntries(const std::string& catalogueText) {
    Json entries = Json::array();
    const std::optional<Json> catalogue = ParseJson(catalogueText);
    // Text that cannot be parsed, or has no "assets", counts as a catalogue without news.
    if (!catalogue || !catalogue->contains("assets")) return entries;
    const std::set<std::string> known = KnownBundles();
    for (const Json& entry : catalogue->at("assets")) {
        if (!entry.contains("bundle") || !entry["bundle"].is_string()) continue;
        const std::string bundle = entry["bundle"];
        if (!bundle.empty() && !known.contains(bundle)) entries.push_back(entry);
    }
    return entries;
}

}  // namespace

Bundles::Bundles() {
    // The bundles known from the start come first. The saved catalogue can then add only bundles
    // that are not among them.
    for (const std::string& bundle : KnownBundles()) Locate(bundle);
    if (const auto update = Files::Read(DownloadsFolder() / kCatalogueFile)) AddNewBundles(*update);
}

void Bundles::Locate(const std::string& bundle) {
    const BundleFiles files(bundle);
    for (const Path& folder : {Files::ContentFolder(), DownloadsFolder() / bundle}) {
        if (files.AreAllIn(folder)) return Catalogue::Get().SetBundleFolder(bundle, folder);
    }
    Catalogue::Get().SetBundleFolder(bundle, {});
}

// Many entries may share a bundle; the set names it once, so that DownloadSize does not count it
// twice.
std::vector<std::string> Bundles::MissingUnder(std::string_view key) const {
    std::set<std::string> missing;
    for (const CatalogueEntry* entry : Catalogue::Get().Find(key)) {
        if (!entry->Bundle.empty() && entry->Folder.empty()) missing.insert(entry->Bundle);
    }
    return {missing.begin(), missing.end()};
}

int64_t Bundles::DownloadSize(std::string_view key) const {
    int64_t bytes = 0;
    for (const std::string& bundle : MissingUnder(key)) bytes += BundleFiles(bundle).Bytes();
    return bytes;
}

Pending<BundleDownload> Bundles::Download(std::string_view key) {
    const Pending<BundleDownload> result;
    Routines::Start(this, RunDownload(MissingUnder(key), DownloadSize(key), result));
    return result;
}

Routine Bundles::RunDownload(std::vector<std::string> bundles, int64_t bytes, Pending<BundleDownload> result) {
    // Lets the caller receive the result before it completes, even if no bundle is missing and the
    // loop below does nothing.
    co_await NextFrame();
    int64_t arrived = 0;
    // The count runs on across bundles: of 1000 bytes in all, files of 250 and 750 give 0.25 and
    // then 1. It is called only when a file has arrived, so `bytes` is not zero then.
    const auto count = [&](int64_t size) { result.SetProgress(static_cast<float>(arrived += size) / bytes); };
    for (const std::string& bundle : bundles) {
        const BundleFiles files(bundle);
        const std::string error = co_await files.Install(DeviceSettings::Get().ContentAddress, DownloadsFolder() / bundle, count);
        // The first failure ends the whole download. Bundles installed before it stay and are
        // already located, so another Download fetches only the rest.
        if (!error.empty()) co_return result.Complete({{}, error});
        Locate(bundle);
    }
    result.Complete({std::move(bundles), ""});
}

void Bundles::ClearDownloads(std::string_view key) {
    for (const CatalogueEntry* entry : Catalogue::Get().Find(key)) {
        // Passes over bundles in the content folder and those not on the device, so only
        // downloaded files are deleted.
        if (entry->Bundle.empty() || entry->Folder != DownloadsFolder() / entry->Bundle) continue;
        Files::Remove(entry->Folder);
        // The files are gone now, so this empties the folder and MissingUnder lists the bundle
        // again.
        Locate(entry->Bundle);
    }
}

Pending<std::vector<std::string>> Bundles::CheckForUpdates() {
    const Pending<std::vector<std::string>> result;
    const std::string address = DeviceSettings::Get().ContentAddress;
    BundleFiles::Fetch(address, kCatalogueFile).Then(this, [=](const HttpResponse& response) {
        const bool hasNews = response.Ok() && !NewEntries(response.Body).empty();
        // The list holds the address to pass to Update. A failed fetch gives an empty list, just
        // as no news does.
        result.Complete(hasNews ? std::vector{address} : std::vector<std::string>());
    });
    return result;
}

Pending<std::string> Bundles::Update(const std::string& catalogue) {
    const Pending<std::string> result;
    BundleFiles::Fetch(catalogue, kCatalogueFile).Then(this, [=, this](const HttpResponse& response) {
        // The constructor reads this file at the next start; without it the new bundles would be
        // unknown again. A catalogue that brings nothing new is not saved.
        if (response.Ok() && AddNewBundles(response.Body)) Files::Write(DownloadsFolder() / kCatalogueFile, response.Body);
        result.Complete(response.Error);
    });
    return result;
}

bool Bundles::AddNewBundles(const std::string& catalogueText) {
    const Json entries = NewEntries(catalogueText);
    // Must be taken before Add, or no bundle would look new and none would be located.
    const std::set<std::string> before = KnownBundles();
    Catalogue::Get().Add(Json{{"assets", entries}}, DownloadsFolder());
    for (const std::string& bundle : KnownBundles()) {
        if (!before.contains(bundle)) Locate(bundle);
    }
    return !entries.empty();
}

}  // namespace platform
