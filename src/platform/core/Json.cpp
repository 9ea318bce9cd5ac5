/*
 * Turns text into JSON values and typed records, and back. Reading checks the nesting, parses,
 * then lets a `ValueReader` fill the record; writing has a `ValueWriter` build the JSON that
 * `DumpJson` prints.
 */
#include "platform/core/Json.h"

#include "platform/core/ValueCodec.h"

namespace platform {
namespace {

// Copying and reading values recurse, so nesting from outside must be bounded.
bool NestsTooDeep(std::string_view text) {
    constexpr int kDeepest = 200;
    int depth = 0;
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        // Skips the escaped character, so that an escaped quote does not end the string.
        if (quoted && c == '\\') ++i;
        if (quoted) continue;
        // The 200th level passes and the 201st is refused.
        if ((c == '[' || c == '{') && ++depth > kDeepest) return true;
        if (c == ']' || c == '}') --depth;
    }
    return false;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) return std::nullopt;
    Json value = Json::parse(text, nullptr, false);
    if (value.is_discarded()) return std::nullopt;
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

std::string WriteJsonText(ValueRef value, const JsonStyle& style) {
    return DumpJson(ValueWriter(style).Write(value), style.Indent);
}

bool ReadJsonText(std::string_view text, ValueRef value) {
    const std::optional<Json> data = ParseJson(text);
    if (!data) return false;
    ValueReader reader;
    reader.Read(value, *data);
    // Failure shows only after the reader has run, so `value` may be partly filled by then.
    return !reader.Failed();
}

}  // namespace platform
