#pragma once

#include <string>

#include "platform/core/TypeInfo.h"

namespace platform {

/// How values are written. Members are in the order of their field list; enumerations are numbers, but names as the
/// keys of a map; a shared record that leads back to one being written is left out.
struct JsonStyle {
    /// Leave out members that are an empty optional or pointer.
    bool OmitNulls = true;
    /// Also leave out members that are 0, false or a zero vector.
    bool OmitZeros = false;
    bool EnumNames = false;
    int Indent = -1;
};

std::string WriteJsonText(ValueRef value, const JsonStyle& style);
bool ReadJsonText(std::string_view text, ValueRef value);

template <class T>
ValueRef ValueOf(const T& value) {
    return {const_cast<T*>(&value), &ValueTypeOf<T>::kType};
}

/// The JSON text of a record, or of anything else that a field may be.
template <class T>
std::string ToJson(const T& value, const JsonStyle& style = {}) {
    return WriteJsonText(ValueOf(value), style);
}

/// Nothing if `text` is not JSON or a member has the wrong shape. Unknown members are ignored, and absent or null ones
/// keep their defaults. `FromJson<std::shared_ptr<Record>>("null")` gives an empty pointer.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    T value{};
    if (!ReadJsonText(text, ValueOf(value))) return std::nullopt;
    return value;
}

}  // namespace platform
