/*
 * Gives each object a slot from a shared pool, through which references find it. `Expire` clears
 * the slot, raises its generation and frees it for reuse, so a reference that remembers the old
 * generation tests false even when another object has the slot.
 */
#include "platform/core/Object.h"

#include "platform/core/Asset.h"
#include "platform/core/Check.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"

namespace platform {
namespace {

struct SlotPool {
    // A deque, since its elements keep their addresses as it grows, and objects and references
    // hold pointers to them.
    std::deque<ObjectSlot> All;
    std::vector<ObjectSlot*> Free;
};

// Never destroyed, since static references and objects may outlive any other static.
SlotPool& Slots() {
    static SlotPool* const pool = new SlotPool;
    return *pool;
}

const bool kRegistered = TypeInfo::Register(&Asset::StaticTypeInfo);

}  // namespace

Object::Object() {
    SlotPool& pool = Slots();
    if (pool.Free.empty()) pool.Free.push_back(&pool.All.emplace_back());
    _slot = pool.Free.back();
    pool.Free.pop_back();
    _slot->Target = this;
}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    // A derived class may have expired the object already; the destructor's call then does
    // nothing.
    if (!_slot) return;
    _slot->Target = nullptr;
    ++_slot->Generation;
    Slots().Free.push_back(std::exchange(_slot, nullptr));
}

const TypeInfo& Object::StaticTypeInfo() {
    static const TypeInfo type = DescribeType<Object, void>({});
    return type;
}

const TypeInfo& Object::GetTypeInfo() const {
    return StaticTypeInfo();
}

void AnyRef::FailDead(std::string_view type) const {
    throw CheckFailure(fmt::format("Use of {} Ref<{}>", WasSet() ? "a dead" : "an empty", type));
}

const TypeInfo& Asset::StaticTypeInfo() {
    static const TypeInfo type = DescribeType<Asset, Object>({});
    return type;
}

const TypeInfo& Asset::GetTypeInfo() const {
    return StaticTypeInfo();
}

void AnyAssetPtr::FailEmpty(std::string_view type) {
    throw CheckFailure(fmt::format("Use of an empty AssetPtr<{}>", type));
}

}  // namespace platform
