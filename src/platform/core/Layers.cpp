/*
 * Hands out layer numbers from one table of 32 names, whose first six places are fixed, and builds
 * masks from them.
 */
#include "platform/core/Layers.h"

#include <array>

#include "platform/core/Check.h"

namespace platform {
namespace {

constexpr int kFirstFreeLayer = 6;

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names{"Default", "", "Ignore Raycast", "", "", "UI"};
    return names;
}

}  // namespace

int Layers::Index(std::string_view name) {
    Check(!name.empty(), "A layer needs a name");
    std::array<std::string, kCount>& names = Names();
    for (int layer = 0; layer < kCount; ++layer) {
        // Free places fill from 6 upwards without gaps, so an empty one proves that the name is
        // new: the first new name gets 6, the next 7.
        if (layer >= kFirstFreeLayer && names[layer].empty()) names[layer] = name;
        if (names[layer] == name) return layer;
    }
    Fail("There are more than 32 layers");
}

const std::string& Layers::Name(int layer) {
    return Names().at(layer);
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // "Default" and "UI" set bits 0 and 5, which makes 33.
    for (const std::string_view name : names) mask.Bits |= 1u << Layers::Index(name);
    return mask;
}

}  // namespace platform
