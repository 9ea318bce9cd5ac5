/*
 * Joins a document's packs and banners with a copy sheet and writes one JSON file per language.
 * BakeShopCopy checks the document, finds the sheet and fills a ShopCopyObject, whose
 * ExportLocalisedCopy then walks the sheet's columns and has TextOf look up each text.
 */
#include "bake/data/ShopCopyObject.h"

#include <nlohmann/json.hpp>

#include "bake/data/Csv.h"
#include "platform/device/Device.h"

namespace bake {
namespace {

constexpr int kIndent = 4;

// A key that the sheet lacks does not stop the bake but shows up as a marked text in the shop. If
// a key occurs twice, the first row counts. The column must lie within the heading's width, which
// ParseCsv ensures for the rows.
std::string TextOf(const std::vector<CsvRow>& rows, const std::string& key, size_t column) {
    const auto row = std::ranges::find_if(rows, [&](const CsvRow& each) { return each.cells[0] == key; });
    return row == rows.end() ? "!MISSING TEXT FOR KEY :: " + key + "!" : row->cells[column];
}

}  // namespace

void ShopCopyObject::ExportLocalisedCopy(const Source& sheet, Output& output) const {
    const std::vector<CsvRow> rows = ParseCsv(sheet);
    const std::vector<std::string>& languages = rows.at(0).cells;
    // Column 0 holds the keys, so languages start at 1: the heading "key,en_GB,fr" gives two
    // files, in the folders "en_GB" and "fr". A sheet without rows has already thrown at at(0).
    for (size_t column = 1; column < languages.size(); ++column) {
        Json packs = Json::array(), banners = Json::array();
        for (const IAPCopyItem& item : iapCopyList) {
            packs.push_back({{"storeID", item.storeID},
                             {"storeTitle", TextOf(rows, item.storeTitle, column)},
                             {"storeDescription", TextOf(rows, item.storeDescription, column)}});
        }
        for (const FeatureBannerCopyItem& item : featureBannerList) {
            banners.push_back({{"storeID", item.storeID},
                               {"bannerTitle", TextOf(rows, item.bannerTitle, column)},
                               {"bannerButton", TextOf(rows, item.bannerButton, column)}});
        }
        output.AddFile(fmt::format("streaming/Store/storecontent/{}/ShopCopy.{}.json", languages[column],
                                   platform::Device::kAppIdentifier),
                       Json{{"iapCopyList", packs}, {"featureBannerCopyList", banners}}.dump(kIndent));
    }
}

void BakeShopCopy(const Source& source, const Sources& sources, Output& output) {
    const Value document = Value::Parse(source);
    document.AllowOnly("key sheet iapCopyList featureBannerList");
    const Source* const sheet = sources.Find("csv", document.Required("sheet").Text());
    if (!sheet) document["sheet"].Fail("there is no such copy sheet");

    ShopCopyObject shopCopy;
    for (const Value& item : document["iapCopyList"].Items()) {
        // The values follow the order of the struct's fields, with the title before the ID here
        // but the ID first for banners. All are strings, so a swap would still compile.
        shopCopy.iapCopyList.push_back({item.Required("storeTitle").Text(), item.Required("storeID").Text(),
                                        item.Required("storeDescription").Text()});
    }
    for (const Value& item : document["featureBannerList"].Items()) {
        shopCopy.featureBannerList.push_back({item.Required("storeID").Text(), item.Required("bannerTitle").Text(),
                                              item.Required("bannerButton").Text()});
    }
    shopCopy.ExportLocalisedCopy(*sheet, output);
}

}  // namespace bake
