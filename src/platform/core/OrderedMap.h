#pragma once

#include <algorithm>
#include <utility>
#include <vector>

namespace platform {

/// A small map that keeps its entries in the order they were added, in memory and in JSON.
template <class K, class V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    std::vector<Entry> Entries;

    /// The value under `key`, or null.
    V* Find(const K& key) {
        for (Entry& entry : Entries) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    /// The value under `key`, added at the end if there is none.
    V& operator[](const K& key) {
        if (V* value = Find(key)) return *value;
        return Entries.emplace_back(key, V{}).second;
    }
    bool Remove(const K& key) {
        return std::erase_if(Entries, [&](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void clear() { Entries.clear(); }
    size_t size() const { return Entries.size(); }
    bool empty() const { return Entries.empty(); }
    auto begin() { return Entries.begin(); }
    auto end() { return Entries.end(); }
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }
};

}  // namespace platform
