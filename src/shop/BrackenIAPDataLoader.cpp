/*
 * Loads the shop's texts from JSON and, once they are in, the catalogue, whose packs it completes
 * with those texts. Both searches walk their folder lists from the last entry down, so a
 * language's own folder comes before the fallback. `copyData` must be set before the catalogue is
 * read, because `Prepare` uses it without a null check. The outcome is told through `DataLoaded`
 * or `DataFailedToLoad`.
 */
#include "shop/BrackenIAPDataLoader.h"

#include "app/util/StringExtension.h"
#include "platform/device/Device.h"
#include "platform/net/Http.h"

namespace {

std::string FileIn(const Path& folder, std::string_view stem) {
    return folder / fmt::format("{}.{}.json", stem, Device::kAppIdentifier);
}

void AddOnce(std::vector<Path>& folders, const Path& folder) {
    // A folder already listed keeps its place, so repeated loads do not make the list grow.
    if (std::ranges::count(folders, folder) == 0) folders.push_back(folder);
}

// Only the first three characters of a longer version count, so 1.10.2 reads as 1.1.
std::string ShortVersion(const std::string& version) {
    const size_t point = version.rfind('.');
    // 1.4.2 has its last point at index 3 and is cut to 1.4; 1.4 has it at index 1 and stays
    // whole.
    return point != version.npos && point >= 2 ? version.substr(0, 3) : version;
}

std::optional<double> VersionNumber(const std::string& text) {
    return StringExtension::ToNumber<double>(text);
}

}  // namespace

void BrackenIAPDataLoader::SetupFallbacks(const Path& dataPath, const Path& contentPath) {
    _dataPathUrls = {dataPath};
    _copyPathUrls = {contentPath};
}

void BrackenIAPDataLoader::GetIAPData(const Path& dataPath, const Path& contentPath, const std::string& languageCode) {
    Log::Info("Getting IAP data");
    AddOnce(_dataPathUrls, dataPath);
    const size_t region = languageCode.find('_');
    // After the fallback alone, "pt_BR" makes the list fallback, "pt", "pt_BR", which is tried in
    // reverse. A code without a region adds one folder, and an empty code adds none.
    if (region != languageCode.npos && region > 0) AddOnce(_copyPathUrls, contentPath / languageCode.substr(0, region));
    if (!languageCode.empty()) AddOnce(_copyPathUrls, contentPath / languageCode);

    // Negative means that no search has begun yet or that the last one ran out of folders; the
    // search then starts at the end of the list.
    if (_currentCopyPath < 0) _currentCopyPath = static_cast<int>(_copyPathUrls.size()) - 1;
    if (_currentDataPath < 0) _currentDataPath = static_cast<int>(_dataPathUrls.size()) - 1;
    Run(DownloadIAPCopy());
}

Routine BrackenIAPDataLoader::DownloadIAPCopy() {
    for (; _currentCopyPath >= 0; --_currentCopyPath) {
        // A copy, because `GetIAPData` could grow the list during the wait below, and a reference
        // into it would then dangle.
        const Path folder = _copyPathUrls[_currentCopyPath];
        const std::string path = FileIn(folder, "ShopCopy");
        Log::Info("Loading copy files from disk: {}", path);
        const HttpResponse response = co_await Http::Get(path);
        // Malformed text and a JSON null both end up as a null pointer here.
        auto copy = FromJson<std::shared_ptr<BrackenIAPCopyList>>(response.Body).value_or(nullptr);
        if (!response.Ok() || !copy) {
            // Most languages have no folder for their first guess, so this is no fault yet.
            Log::Info("{}: {}", path, response.Ok() ? "not a copy file" : response.Error);
            continue;
        }
        copyData = std::move(copy);
        IAPContentPath = folder;
        CopyLoaded();
        for (const BrackenIAPCopy& entry : copyData->iapCopyList) Log::Info("Loading copy {}", entry.storeID);
        Log::Info("Downloaded copy from {}", path);
        co_return;
    }
    Log::Error("No language has a readable copy file for the shop");
    DataFailedToLoad.Raise();
}

Routine BrackenIAPDataLoader::DownloadIAPData() {
    for (; _currentDataPath >= 0; --_currentDataPath) {
        const Path folder = _dataPathUrls[_currentDataPath];
        const std::string path = FileIn(folder, "ShopData");
        Log::Info("Loading data files from disk: {}", path);
        const HttpResponse response = co_await Http::Get(path);
        if (!response.Ok()) {
            Log::Error("Failed with webrequest error {}", response.Error);
            // A failed read ends this search at once; only a catalogue that was read but proves
            // unusable leads on to the next folder.
            co_return DataFailedToLoad.Raise();
        }
        Log::Info("{}", response.Body);
        iapData = FromJson<std::shared_ptr<BrackenIAPData>>(response.Body).value_or(nullptr);
        if (!iapData) continue;
        IAPDataPath = folder;
        // `Prepare` changes each pack as it checks it. The first bad version stops the pass, and
        // the half-prepared catalogue is replaced if another folder is tried. An empty list
        // passes.
        if (std::ranges::all_of(iapData->iapList, [this](BrackenIAP& iap) { return Prepare(iap); })) {
            co_return DataLoaded.Raise();
        }
    }
    // Each parse overwrites `iapData`, so the message tells what was wrong in the last folder
    // tried.
    Log::Error("failed with exception: {}", iapData ? "a version is not a number" : "the catalogue is malformed");
    DataFailedToLoad.Raise();
}

bool BrackenIAPDataLoader::Prepare(BrackenIAP& iap) const {
    for (const BrackenIAPCopy& copy : copyData->iapCopyList) {
        Log::Info("Loading data {} {}", iap.storeId, copy.storeID);
        // The loop runs on after a match, so the last of several texts for one id wins. A pack
        // without any keeps the title and description from the catalogue.
        if (copy.storeID != iap.storeId) continue;
        Log::Info("Loading store title and description {} {}", copy.storeTitle, copy.storeDescription);
        iap.storeTitle = copy.storeTitle;
        iap.storeDescription = copy.storeDescription;
    }
    iap.storeFolder = Files::StreamingFolder() / "Store/storecontent/Images" / iap.storeFolder;

    const std::string installed = ShortVersion(Device::AppVersion());
    // A pack that names no version needs version 0.
    const std::string needed = ShortVersion(iap.appVersion.empty() ? "0" : iap.appVersion);
    Log::Info("Installed Version Number:: {}", installed);
    Log::Info("storeVersion:: {}", needed);
    if (!VersionNumber(installed) || !VersionNumber(needed)) return false;
    const bool tooNew = VersionNumber(needed) > VersionNumber(installed);
    Log::Info("is pack version higher than app version? {}", tooNew ? "True" : "False");
    // With 2.3.1 installed, a pack that needs 2.4.0 compares 2.4 with 2.3 and is turned off. It
    // stays in the catalogue, so lookups by id still find it.
    if (tooNew) iap.isAvailable = false;
    return true;
}
