#pragma once

#include <limits>
#include <numeric>

#include "app/Game.h"

/// Helpers for lists. Taking an element of an empty list is a checked failure.
namespace ListExtension {

template <class T>
T Random(const std::vector<T>& list) {
    Check(!list.empty(), "Random of an empty list");
    return list[platform::Random::Range(0, static_cast<int>(list.size()))];
}

/// An empty value for an empty list.
template <class T>
T RandomOrDefault(const std::vector<T>& list) {
    return list.empty() ? T{} : Random(list);
}

template <class T>
T RemoveRandom(std::vector<T>& list) {
    Check(!list.empty(), "RemoveRandom of an empty list");
    const auto place = list.begin() + platform::Random::Range(0, static_cast<int>(list.size()));
    T removed = std::move(*place);
    list.erase(place);
    return removed;
}

template <class T>
const T& First(const std::vector<T>& list) {
    Check(!list.empty(), "First of an empty list");
    return list.front();
}

template <class T>
const T& Last(const std::vector<T>& list) {
    Check(!list.empty(), "Last of an empty list");
    return list.back();
}

/// Inserts at the front, so that with `Pop` the list is a queue.
template <class T>
void Push(std::vector<T>& list, std::type_identity_t<T> item) {
    list.insert(list.begin(), std::move(item));
}

/// Removes the last element.
template <class T>
void Pop(std::vector<T>& list) {
    Check(!list.empty(), "Pop of an empty list");
    list.pop_back();
}

/// The place of its last occurrence, counted from the end and from 1; the count plus one if it is absent.
template <class T>
int ReverseIndexOf(const std::vector<T>& list, const std::type_identity_t<T>& item) {
    return static_cast<int>(std::find(list.rbegin(), list.rend(), item) - list.rbegin()) + 1;
}

template <class T>
void Shuffle(std::vector<T>& list, RandomStream& customRandom = platform::Random::Stream()) {
    for (int count = static_cast<int>(list.size()); count > 1; --count) {
        std::swap(list[customRandom.Range(0, count)], list[count - 1]);
    }
}

/// The element after `item`. After the last one the list is shuffled and begins again.
template <class T>
T Next(std::vector<T>& list, std::type_identity_t<T> item) {
    const auto place = std::find(list.begin(), list.end(), item);
    if (place == list.end()) return First(list);
    if (place + 1 != list.end()) return *(place + 1);
    Shuffle(list);
    return list.front();
}

/// Not a number for an empty list.
template <class Number>
float Average(const std::vector<Number>& list) {
    if (list.empty()) return std::numeric_limits<float>::quiet_NaN();
    return std::accumulate(list.begin(), list.end(), 0.0f) / static_cast<float>(list.size());
}

/// The first of the nearest; the largest number there is for an empty list.
template <class Number>
Number ClosestTo(const std::vector<Number>& list, std::type_identity_t<Number> target) {
    if (list.empty()) return std::numeric_limits<Number>::max();
    const auto distance = [target](Number each) { return std::abs(static_cast<double>(each) - target); };
    return *std::min_element(list.begin(), list.end(), [&](Number a, Number b) { return distance(a) < distance(b); });
}

/// The text form of an enumeration, asset, pair, text or number.
template <class T>
std::string ElementToString(const T& element) {
    if constexpr (std::is_enum_v<T>) {
        return EnumName(element);
    } else if constexpr (std::is_base_of_v<AnyAssetPtr, T>) {
        return element ? element.GetAsset()->AssetName() : "";
    } else if constexpr (requires { element.second; }) {
        return fmt::format("[{}, {}]", ElementToString(element.first), ElementToString(element.second));
    } else {
        return fmt::format("{}", element);
    }
}

/// Every element followed by the delimiter, the last one too.
template <class Range>
std::string ContentToString(const Range& elements, std::string_view delimiter) {
    std::string text;
    for (const auto& element : elements) text.append(ElementToString(element)).append(delimiter);
    return text;
}

/// With four significant digits.
std::string ToStringMoreDecimals(float value);
std::string ToStringMoreDecimals(Vec2 value);
std::string ToStringMoreDecimals(Vec3 value);

/// Draws one of the weights, which are percentages; what they lack of 100 goes to the heaviest.
size_t RandomIndexByWeight(const std::vector<float>& weights);

template <class T, class WeightOf>
T RandomElementByWeight(const std::vector<T>& sequence, WeightOf weightSelector) {
    std::vector<float> weights;
    for (const T& element : sequence) weights.push_back(std::invoke(weightSelector, element));
    return sequence[RandomIndexByWeight(weights)];
}

}  // namespace ListExtension
