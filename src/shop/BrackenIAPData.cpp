/*
 * Answers lookups in the shop's catalogue by linear search, and decides from a pack's dates
 * whether its offer is open. The pointers handed out lead into the catalogue's own vectors, so
 * they last only until those change. `GetIAP` returns a copy instead, and changes to it do not
 * reach the catalogue.
 */
#include "shop/BrackenIAPData.h"

namespace {

std::optional<Date> ParseOfferDate(const std::string& text) {
    // The fullest pattern goes first, so that a time in the text is looked for before a date
    // alone.
    for (const char* pattern : {"%d/%m/%Y %H:%M:%S", "%d/%m/%Y %H:%M", "%d/%m/%Y"}) {
        if (const std::optional<Date> date = Calendar::ParseLocal(text, pattern)) return date;
    }
    return std::nullopt;
}

}  // namespace

const BrackenPurchasePackData* BrackenIAP::packIdAt(int index) const {
    return index >= 0 && index < packCount() ? &packIdList[index] : nullptr;
}

bool BrackenIAP::containsPack(std::string_view packId) const {
    return std::ranges::count(packIdList, packId, &BrackenPurchasePackData::packID) > 0;
}

bool BrackenIAP::IsOfferOpen(Date now) const {
    if (startDate.empty() || endDate.empty()) return true;
    const std::optional<Date> start = ParseOfferDate(startDate);
    const std::optional<Date> end = ParseOfferDate(endDate);
    // With a start on the 1st at 10:00 and an end on the 5th at 10:00, the offer is open from
    // 11:00 on the 1st until just before 10:00 on the 6th.
    return start && end && now >= *start + std::chrono::hours(1) && now < *end + std::chrono::days(1);
}

bool BrackenIAPData::IsFeatured(std::string_view storeId) const {
    return std::ranges::count(featureList, storeId, &BrackenIAPFeatureData::storeId) > 0;
}

const BrackenIAPFeatureData* BrackenIAPData::GetFeatureData(std::string_view storeId) const {
    const auto feature = std::ranges::find(featureList, storeId, &BrackenIAPFeatureData::storeId);
    const auto offers = [&](const BrackenIAP& iap) { return iap.storeId == storeId && iap.isInStore; };
    return feature != featureList.end() && std::ranges::any_of(iapList, offers) ? &*feature : nullptr;
}

BrackenIAP BrackenIAPData::GetIAP(std::string_view storeId) const {
    const auto found = std::ranges::find(iapList, storeId, &BrackenIAP::storeId);
    return found != iapList.end() ? *found : BrackenIAP{.storeId = std::string(storeId)};
}
