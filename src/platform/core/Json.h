#pragma once

// The JSON library is slow to compile: include this from source files only.

#include <nlohmann/json.hpp>

#include "platform/core/ValueType.h"

namespace platform {

/// The value in `text`; nothing if that is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text);

/// Compact text, or indented by `indent`. Broken UTF-8 is replaced.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace platform
