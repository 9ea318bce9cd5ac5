#pragma once

#include <optional>
#include <string>

#include "platform/core/Pending.h"

namespace platform {

/// The store's rating dialog, which a desktop lacks: both steps fail, on a later frame.
class StoreReview {
public:
    using Token = std::optional<std::string>;

    static Pending<Token> RequestFlow();
    static Pending<bool> LaunchFlow(const Token& token);
};

}  // namespace platform
