#pragma once

#include "app/Game.h"

namespace Lumo::Game::Stats {

/// Counts stop at the ends of their range, however large a saved record says they are.
inline int ClampToInt(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
inline int CappedSum(int64_t a, int64_t b) {
    return ClampToInt(a + b);
}

/// A counter for each key.
template <class TKey, class TValue>
class IStat {
public:
    virtual ~IStat() = default;
    virtual TValue GetStat(const TKey& key) const = 0;
    virtual void UpdateStat(const TKey& key, TValue value) = 0;
};

/// A whole number for each key, with their sum and the total that was ever added.
template <class T>
class LinkedStatInt : public IStat<T, int> {
public:
    int LifetimeTotal() const { return _lifetimeTotal; }
    int CurrentTotal() const { return _currentTotal; }
    const OrderedMap<T, int>& IndividualTotals() const { return _individualTotals; }

    int GetStat(const T& key) const override {
        const int* count = _individualTotals.Find(key);
        return count ? *count : 0;
    }
    void UpdateStat(const T& key, int value) override { Add(key, value); }
    void SetStat(const T& key, int value) {
        _individualTotals[key] = value;
        UpdateTotal();
    }
    void RemoveFromStat(const T& key, int value) {
        // Widened first: the least int has no negative of its own.
        if (_individualTotals.Contains(key)) Add(key, -int64_t{value});
    }
    void ResetStat(const T& key) { RemoveFromStat(key, GetStat(key)); }

    /// Takes `value` one at a time from every key that has some left, in their order; nothing if the sum is short.
    void RemoveFromStat(int value) {
        if (_currentTotal < value) return;
        for (bool tookAny = true; value > 0 && tookAny;) {
            tookAny = false;
            for (auto& [key, count] : _individualTotals) {
                if (value == 0 || count < 1) continue;
                --count;
                --value;
                tookAny = true;
            }
        }
        UpdateTotal();
    }

private:
    void Add(const T& key, int64_t value) {
        _lifetimeTotal = CappedSum(_lifetimeTotal, value);
        SetStat(key, CappedSum(GetStat(key), value));
    }
    void UpdateTotal() {
        _currentTotal = 0;
        for (const auto& [key, count] : _individualTotals) _currentTotal = CappedSum(_currentTotal, count);
    }

    int _lifetimeTotal = 0;
    int _currentTotal = 0;
    OrderedMap<T, int> _individualTotals;

    PLATFORM_RECORD(LinkedStatInt, (("LifetimeTotal", _lifetimeTotal), ("CurrentTotal", _currentTotal),
                                    ("IndividualTotals", _individualTotals)))
};

/// A fraction for each key, with the total that was ever added.
template <class T>
class LinkedStatFloat : public IStat<T, float> {
public:
    float LifetimeTotal() const { return _lifetimeTotal; }
    const OrderedMap<T, float>& IndividualTotals() const { return _individualTotals; }

    float GetStat(const T& key) const override {
        const float* value = _individualTotals.Find(key);
        return value ? *value : 0;
    }
    void UpdateStat(const T& key, float value) override {
        _lifetimeTotal += value;
        _individualTotals[key] += value;
    }

private:
    float _lifetimeTotal = 0;
    OrderedMap<T, float> _individualTotals;

    PLATFORM_RECORD(LinkedStatFloat, (("LifetimeTotal", _lifetimeTotal), ("IndividualTotals", _individualTotals)))
};

}  // namespace Lumo::Game::Stats
