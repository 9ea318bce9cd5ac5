#pragma once

#include "app/startup/AbstractService.h"
#include "app/util/BK_Globals.h"
#include "shop/BrackenPurchasePackData.h"

namespace Brackenloft::IAPs {

/// Loads the shop's catalogue and answers questions about it.
class BrackenIAPManager : public AbstractService {
public:
    /// Raised each time the catalogue becomes ready.
    Event<> StoreSetupComplete;

    void Setup() override;
    void SetupStore(const std::string& fallbackstoreLocale, const std::string& fallbackcopyLocale,
                    BK_BuildPlatforms platform);

    /// The packs of all records, in order and each once; empty until the catalogue has loaded.
    std::vector<BrackenPurchasePackData> ContentPacks() const;

    PLATFORM_COMPONENT(BrackenIAPManager, AbstractService, ())
};

}  // namespace Brackenloft::IAPs
