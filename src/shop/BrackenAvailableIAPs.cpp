/*
 * Chooses between a pack's two store ids by a substring of the app's identifier.
 */
#include "shop/BrackenAvailableIAPs.h"

#include "platform/device/Device.h"

const std::string& BrackenIAPItem::GetStoreID() const {
    const std::string_view identifier = Device::kAppIdentifier;
    return identifier.find("com.brackenloft") != identifier.npos ? debugStoreID : storeID;
}
