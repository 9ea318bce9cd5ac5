#pragma once

#include <string>

#include "platform/core/Color.h"
#include "platform/core/OrderedMap.h"

namespace platform {

/// Named numbers, vectors and colours that shaders read. A name that was never set reads as zero.
class ShaderValues {
public:
    /// The values that every shader reads unless its material has its own.
    static ShaderValues& Global();

    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetVector(std::string_view name, Vec4 value);
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Color GetColor(std::string_view name) const;
    Vec4 GetVector(std::string_view name) const;
    /// Null if it was never set.
    const Vec4* FindVector(std::string_view name) const;

private:
    OrderedMap<std::string, Vec4> _values;
};

}  // namespace platform
