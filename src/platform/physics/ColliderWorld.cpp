/*
 * In each physics step, finds the overlapping pairs that include a trigger, compares them with the
 * pairs of the step before and notifies both nodes of the new ones. Pairs are matched by the ids
 * handed out on enabling, not by address.
 */
#include "platform/physics/ColliderWorld.h"

#include "platform/core/Check.h"

namespace platform {
namespace {

void NotifyEnter(const Ref<Collider>& own, const Ref<Collider>& other) {
    const auto present = [](const Ref<Collider>& each) { return each && !IsDoomed(*each); };
    if (!present(own)) return;
    // A handler may destroy either collider, so both the component and the other collider are
    // checked again before each call.
    for (const Ref<Component>& component : own->GetNode().GetAll<Component>()) {
        if (component && present(other)) Guarded("a trigger", [&] { component->OnTriggerEnter(*other); });
    }
}

}  // namespace

ColliderWorld::ColliderWorld() {
    Runtime::On(Phase::Physics, {this, &ColliderWorld::Step});
}

void ColliderWorld::Remove(Collider& collider) {
    std::erase_if(_entries, [&](const Entry& entry) { return entry.Shape == &collider; });
}

void ColliderWorld::Step() {
    // The old list is still sorted, as the binary search below needs.
    std::swap(_contacts, _earlierContacts);
    FindContacts();

    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (const Contact& contact : _contacts) {
        if (std::binary_search(_earlierContacts.begin(), _earlierContacts.end(), contact)) continue;
        entered.emplace_back(contact.First, contact.Second);
    }
    for (const auto& [first, second] : entered) {
        if (!first || !second || !first->ActiveAndEnabled() || !second->ActiveAndEnabled()) continue;
        NotifyEnter(first, second);
        NotifyEnter(second, first);
    }
}

void ColliderWorld::FindContacts() {
    _placed.clear();
    for (const Entry& entry : _entries) {
        if (!IsDoomed(*entry.Shape)) _placed.push_back({entry.Shape->WorldBounds(), entry});
    }
    // The world is a long road, so a sweep along it leaves few pairs to test.
    std::ranges::sort(_placed, {}, [](const Placed& each) { return each.Box.Min.z; });

    _contacts.clear();
    for (auto a = _placed.begin(); a != _placed.end(); ++a) {
        // Boxes are sorted by their near end, so the first one that starts beyond this one's far
        // end rules out all later ones.
        for (auto b = a + 1; b != _placed.end() && b->Box.Min.z <= a->Box.Max.z; ++b) {
            if (!a->Of.Shape->IsTrigger && !b->Of.Shape->IsTrigger) continue;
            if (!a->Box.Intersects(b->Box) || &a->Of.Shape->GetNode() == &b->Of.Shape->GetNode()) continue;
            if (!a->Of.Shape->Touches(*b->Of.Shape)) continue;
            // Putting the lower id first gives a pair the same key whichever box the sweep meets
            // first. Otherwise two colliders passing each other would count as a new contact.
            const auto [older, newer] = a->Of.Id < b->Of.Id ? std::pair(a->Of, b->Of) : std::pair(b->Of, a->Of);
            _contacts.push_back({{older.Id, newer.Id}, older.Shape, newer.Shape});
        }
    }
    std::sort(_contacts.begin(), _contacts.end());
}

}  // namespace platform
