#pragma once

#include <algorithm>
#include <functional>
#include <vector>

/// Helpers for sequences.
namespace IEnumerableExtension {

/// The elements of `first` whose key is not among those of `second`, each key at most once.
template <class T, class U, class KeyOf, class KeyOf2, class Equal = std::equal_to<>>
std::vector<T> ExceptBy(const std::vector<T>& first, const std::vector<U>& second, KeyOf keySelector,
                        KeyOf2 keySelector2, Equal keyComparer = {}) {
    std::vector<std::decay_t<std::invoke_result_t<KeyOf, const T&>>> seen;
    for (const U& element : second) seen.push_back(std::invoke(keySelector2, element));

    std::vector<T> kept;
    for (const T& element : first) {
        auto key = std::invoke(keySelector, element);
        if (std::any_of(seen.begin(), seen.end(), [&](const auto& each) { return keyComparer(each, key); })) continue;
        kept.push_back(element);
        seen.push_back(std::move(key));
    }
    return kept;
}

template <class T, class KeyOf>
std::vector<T> ExceptBy(const std::vector<T>& first, const std::vector<T>& second, KeyOf keySelector) {
    return ExceptBy(first, second, keySelector, keySelector);
}

}  // namespace IEnumerableExtension
