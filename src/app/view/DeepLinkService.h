#pragma once

#include "app/startup/AbstractService.h"
#include "services/save/DeepLinkPayload.h"

/// Opens the game where a link such as "dovorave://targetScene=ShopView" says.
class DeepLinkService : public AbstractService {
public:
    /// Handled at start-up in a debug build.
    std::string TestLinkURL;
    /// The last link that was accepted, without its scheme.
    std::string deeplinkURL;
    std::string deepLinkPrefix = "dovorave";

    void Setup() override;

private:
    void OnAllItemsAddedToInventory();
    void onDeepLinkActivated(const std::string& url);

    PLATFORM_COMPONENT(DeepLinkService, AbstractService, (TestLinkURL, deeplinkURL, deepLinkPrefix))
};
