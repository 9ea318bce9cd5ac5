/*
 * Completes both steps of the review flow without a store: the token is empty, and launching gives
 * false whatever token it receives.
 */
#include "platform/device/StoreReview.h"

#include "platform/core/Log.h"

namespace platform {

Pending<StoreReview::Token> StoreReview::RequestFlow() {
    return Pending<Token>::Later([] { return std::nullopt; });
}

Pending<bool> StoreReview::LaunchFlow(const Token&) {
    Log::Info("The store's review flow is unavailable");
    return Pending<bool>::Later([] { return false; });
}

}  // namespace platform
