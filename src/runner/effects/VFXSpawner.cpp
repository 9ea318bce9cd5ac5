/*
 * Builds ten switched-off copies when created, then hands out the first idle one per request and
 * adds another when none is idle.
 */
#include "runner/effects/VFXSpawner.h"

namespace {

constexpr int kStartingItems = 10;

}  // namespace

void VFXSpawner::OnCreate() {
    for (int i = 0; i < kStartingItems; ++i) CreateItem();
}

Ref<Node> VFXSpawner::CreateItem() {
    const Ref<Node> item = Instantiate(VFX, {.Parent = this});
    item->SetActive(false);
    return _vfxPool.emplace_back(item);
}

void VFXSpawner::SpawnVFX(Vec3 position, NodeRef parent) {
    // An item can be destroyed with the parent it was last given, so such entries go before the
    // search looks at them.
    std::erase_if(_vfxPool, [](const Ref<Node>& item) { return !item || item->Doomed(); });
    const auto free = std::ranges::find_if(_vfxPool, [](const Ref<Node>& item) { return !item->ActiveInHierarchy(); });
    const Ref<Node> item = free == _vfxPool.end() ? CreateItem() : *free;
    item->SetActive(true);
    item->SetPosition(position);
    item->SetParent(parent);
}
