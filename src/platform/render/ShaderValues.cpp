/*
 * Keeps shader values by name in one store, with a single global set that begins with daytime
 * colours. Floats and colours are stored as vectors, so every getter ends in FindVector, and only
 * that one can tell a value never set from a zero.
 */
#include "platform/render/ShaderValues.h"

#include "platform/core/Runtime.h"

namespace platform {
namespace {

/// The global values, which start as a fine day.
struct GlobalValues : System, ShaderValues {
    GlobalValues() {
        SetColor("_TopColor", {0.27f, 0.64f, 1, 1});
        SetColor("_BottomColor", {0.66f, 0.88f, 1, 1});
        SetColor("_FogColor", {0.84f, 0.95f, 1, 1});
        // Tints start white because a name never set would read as zero.
        SetColor("_SkyboxTint", Color::White());
        SetColor("_ObjectTint", Color::White());
    }
};

}  // namespace

ShaderValues& ShaderValues::Global() { return Runtime::Get<GlobalValues>(); }

void ShaderValues::SetVector(std::string_view name, Vec4 value) { _values[std::string(name)] = value; }

Color ShaderValues::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

Vec4 ShaderValues::GetVector(std::string_view name) const {
    const Vec4* value = FindVector(name);
    return value ? *value : Vec4(0);
}

const Vec4* ShaderValues::FindVector(std::string_view name) const {
    for (const auto& [key, value] : _values) {
        if (key == name) return &value;
    }
    return nullptr;
}

}  // namespace platform
