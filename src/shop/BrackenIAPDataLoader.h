#pragma once

#include "shop/BrackenIAPCopyList.h"
#include "shop/BrackenIAPData.h"

namespace Brackenloft::IAPs {

/// Reads the shop's texts and then its catalogue, each from the best of its folders that has a sound file.
class BrackenIAPDataLoader : public Component {
public:
    Event<> DataLoaded;
    Event<> DataFailedToLoad;
    /// The folders of the last successful reads.
    Path IAPDataPath;
    Path IAPContentPath;
    std::shared_ptr<BrackenIAPData> iapData;
    std::shared_ptr<BrackenIAPCopyList> copyData;

    /// Forgets all folders but these two, which are tried last.
    void SetupFallbacks(const Path& dataPath, const Path& contentPath);
    /// Adds the language's folders below `contentPath`, and starts reading.
    void GetIAPData(const Path& dataPath, const Path& contentPath, const std::string& languageCode);

private:
    Routine DownloadIAPCopy();
    void CopyLoaded() { Run(DownloadIAPData()); }
    Routine DownloadIAPData();
    /// False if a version is not a number.
    bool Prepare(BrackenIAP& iap) const;

    /// Tried from the last to the first.
    std::vector<Path> _dataPathUrls;
    std::vector<Path> _copyPathUrls;
    int _currentCopyPath = -1;
    int _currentDataPath = -1;

    PLATFORM_COMPONENT(BrackenIAPDataLoader, Component, ())
};

}  // namespace Brackenloft::IAPs
