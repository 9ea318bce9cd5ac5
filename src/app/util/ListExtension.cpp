/*
 * Formats numbers for display and makes the weighted draw behind `RandomElementByWeight`, which
 * needs the random service to be set up already.
 */
#include "app/util/ListExtension.h"

#include "app/startup/Services.h"
#include "app/util/RandomService.h"

namespace ListExtension {

std::string ToStringMoreDecimals(float value) {
    return fmt::format("{:.4G}", value);
}

std::string ToStringMoreDecimals(Vec2 value) {
    return fmt::format("({:.4G}, {:.4G})", value.x, value.y);
}

std::string ToStringMoreDecimals(Vec3 value) {
    return fmt::format("({:.4G}, {:.4G}, {:.4G})", value.x, value.y, value.z);
}

size_t RandomIndexByWeight(const std::vector<float>& weights) {
    constexpr float kTotalWeight = 100;
    Check(!weights.empty(), "RandomElementByWeight of an empty list");
    std::vector<size_t> heaviestFirst(weights.size());
    std::iota(heaviestFirst.begin(), heaviestFirst.end(), 0);
    // Negated weights sort the heaviest first, and the index settles ties in list order.
    std::ranges::sort(heaviestFirst, {}, [&](size_t index) { return std::pair(-weights[index], index); });

    Log::Info("RandomElementByWeight{}", kTotalWeight);
    const float target = Services::Random()->Next("RandomElementByWeight") * kTotalWeight;
    float cumulative = 0;
    for (const size_t index : heaviestFirst) {
        cumulative += weights[index];
        Log::Info("RandomElementByWeight{} {}", cumulative, target);
        if (cumulative > target) return index;
    }
    // Reached when the weights add up to no more than the target. With 50 and 30, a target of 60
    // picks the second, while 90 passes both and falls to the first.
    return heaviestFirst.front();
}

}  // namespace ListExtension
