#pragma once

#include "progression/stats/LinkedStat.h"

namespace Lumo::Game::Stats {

/// A counter under two keys.
template <class TNestedKey, class TLinkedKey>
class LinkedNestedStat {
public:
    int LifetimeTotal() const { return _lifetimeTotal; }
    const OrderedMap<TNestedKey, LinkedStatInt<TLinkedKey>>& NestedStats() const { return _nestedStats; }

    int GetStat(const TNestedKey& nestedKey, const TLinkedKey& linkedKey) const {
        const LinkedStatInt<TLinkedKey>* inner = _nestedStats.Find(nestedKey);
        return inner ? inner->GetStat(linkedKey) : 0;
    }

protected:
    int _lifetimeTotal = 0;
    OrderedMap<TNestedKey, LinkedStatInt<TLinkedKey>> _nestedStats;

    PLATFORM_RECORD(LinkedNestedStat, (("LifetimeTotal", _lifetimeTotal), ("NestedStats", _nestedStats)))
};

/// A counter under two keys whose lifetime total adds up the values.
template <class TNestedKey, class TLinkedKey>
class LinkedNestedStatInt : public LinkedNestedStat<TNestedKey, TLinkedKey> {
public:
    void UpdateStat(const TNestedKey& nestedKey, const TLinkedKey& linkedKey, int value) {
        this->_lifetimeTotal = CappedSum(this->_lifetimeTotal, value);
        this->_nestedStats[nestedKey].UpdateStat(linkedKey, value);
    }
    /// Also zeroes the whole lifetime total.
    void ResetStat(const TNestedKey& key) {
        if (this->_nestedStats.Remove(key)) this->_lifetimeTotal = 0;
    }
};

/// A counter under a key and a name, whose lifetime total counts the updates.
template <class TNestedKey>
class LinkedNestedStatString : public LinkedNestedStat<TNestedKey, std::string> {
public:
    void UpdateStat(const TNestedKey& nestedKey, const std::string& linkedKey, int value) {
        this->_lifetimeTotal = CappedSum(this->_lifetimeTotal, 1);
        this->_nestedStats[nestedKey].UpdateStat(linkedKey, value);
    }
    void ResetStat(const TNestedKey& nestedKey) { this->_nestedStats[nestedKey] = {}; }
};

}  // namespace Lumo::Game::Stats
