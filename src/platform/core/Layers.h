#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

/// The 32 layers that sort nodes for cameras and queries. A name gets its number when it is first used.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    static int Index(std::string_view name);
    static const std::string& Name(int layer);
};

/// A set of layers, authored as a name, a list of names, `Everything` or `{except: [names]}`.
struct LayerMask {
    uint32_t Bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Has(int layer) const { return (Bits >> layer) & 1u; }
    LayerMask operator~() const { return {~Bits}; }
    LayerMask operator|(LayerMask other) const { return {Bits | other.Bits}; }
    bool operator==(const LayerMask&) const = default;
};

}  // namespace platform
