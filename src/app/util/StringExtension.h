#pragma once

#include <charconv>

#include "app/Game.h"

/// Helpers for text.
namespace StringExtension {

/// With the letters A to Z in lower case.
std::string ToLowerAscii(std::string_view text);
/// With every `from` replaced by `to`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// The pieces between each `separator`, empty ones too.
std::vector<std::string> Split(std::string_view text, std::string_view separator);

/// Nothing unless all of the text is a number that fits a `T`.
template <class T>
std::optional<T> ToNumber(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

std::optional<int64_t> FindEnumerator(std::span<const Enumerator> members, std::string_view value);

/// The member of that name, in any case, or of that number.
template <class T>
std::optional<T> TryToEnum(std::string_view value) {
    const std::optional<int64_t> found = FindEnumerator(Enumerators<T>(), value);
    return found ? std::optional(static_cast<T>(*found)) : std::nullopt;
}

/// As `TryToEnum`, but text that names no member is a checked failure.
template <class T>
T ToEnum(std::string_view value) {
    const std::optional<T> found = TryToEnum<T>(value);
    if (!found) Fail(fmt::format("'{}' is no {}", value, TypeName<T>()));
    return *found;
}

}  // namespace StringExtension
