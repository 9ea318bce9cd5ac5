#pragma once

#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace platform {

/// Knows the enabled colliders, and in each fixed step tells those that have begun to overlap a trigger.
class ColliderWorld final : public System {
public:
    struct Entry {
        Collider* Shape;
        /// New each time the collider is enabled, so that it enters triggers afresh.
        uint32_t Id;
    };

    static ColliderWorld& Get() { return Runtime::Get<ColliderWorld>(); }
    ColliderWorld();

    void Add(Collider& collider) { _entries.push_back({&collider, ++_lastId}); }
    void Remove(Collider& collider);
    /// Oldest first, the doomed included.
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    struct Placed {
        Bounds Box;
        Entry Of;
    };
    struct Contact {
        std::pair<uint32_t, uint32_t> Ids;
        Collider* First;
        Collider* Second;

        bool operator<(const Contact& other) const { return Ids < other.Ids; }
    };

    void Step();
    void FindContacts();

    std::vector<Entry> _entries;
    uint32_t _lastId = 0;
    std::vector<Placed> _placed;
    std::vector<Contact> _contacts;
    /// Only the ids of these still mean anything.
    std::vector<Contact> _earlierContacts;
};

inline bool IsDoomed(const Collider& collider) {
    return collider.Doomed() || collider.GetNode().Doomed();
}

}  // namespace platform
