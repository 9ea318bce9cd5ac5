/*
 * Owns the scenes and everything in them, calls the start and per-frame hooks, and takes objects
 * apart in stages. `Doom` only queues an object. `Destroy` runs the destroy hooks while the object
 * is still linked, then unlinks and buries it, which expires it and moves it to `_destroyed`.
 * `FreeDestroyed` releases the memory later, so raw pointers further up the call stack stay usable
 * until then.
 */
#include "platform/scene/World.h"

namespace platform {

Scene& World::AddScene(std::string name) {
    Scene& scene = *Loaded.emplace_back(std::make_unique<Scene>(std::move(name)));
    if (!Active) Active = &scene;
    return scene;
}

void World::RemoveScene(Scene& scene) {
    const auto found = std::ranges::find(Loaded, &scene, &std::unique_ptr<Scene>::get);
    if (found == Loaded.end()) return;
    std::unique_ptr<Scene> removed = std::move(*found);
    // Leaves the list, and gives up being active, before its nodes are destroyed, so their hooks
    // no longer find it among the loaded scenes.
    Loaded.erase(found);
    if (Active == &scene) Active = Loaded.empty() ? nullptr : Loaded.back().get();
    DestroyRoots(scene);
    scene.Expire();
    _destroyed.push_back(std::move(removed));
}

void World::Clear() {
    // Destroy hooks may add scenes or kept nodes, so this repeats until both are gone.
    while (!Loaded.empty() || !Kept._roots.empty()) {
        while (!Loaded.empty()) RemoveScene(*Loaded.back());
        DestroyRoots(Kept);
    }
}

void World::DestroyRoots(Scene& scene) {
    // Looks at the front afresh each time, since hooks can change the list while a root is
    // destroyed.
    while (!scene._roots.empty()) {
        Node& root = *scene._roots.front();
        // A root that is on its way out already, further up the call stack, only needs to let go.
        root._dying ? root.Unlink() : Destroy(root);
    }
}

void World::Schedule(Component& component) {
    // Queued on every call until it has started, whereas the hook lists below are joined only
    // once.
    if (!component._started) _newcomers.emplace_back(&component);
    if (std::exchange(component._scheduled, true)) return;
    // A subclass without a field list has not said which hooks it overrides.
    const TypeInfo& type = component.GetTypeInfo();
    const unsigned hooks = *type.Id == typeid(component) ? type.FrameHooks : ~0u;
    for (unsigned hook = 0; hook < Component::kFrameHookCount; ++hook) {
        // Hooks of binary 101 put the component in lists 0 and 2.
        if (hooks >> hook & 1) _hooked[hook].emplace_back(&component);
    }
}

void World::StartNewcomers() {
    // Goes by index because `Start` may add newcomers; they are started in this same pass.
    for (size_t i = 0; i < _newcomers.size(); ++i) {
        Component* const component = _newcomers[i].Get();
        // One that is not live is dropped here without being started, so `Schedule` queues it
        // again when it is next called for it.
        if (!component || !component->_live || component->_doomed || component->_started) continue;
        component->_started = true;
        component->CallHook(&Component::Start);
    }
    _newcomers.clear();
}

void World::CallFrameHook(Component::FrameHook hook) {
    static constexpr void (Component::* kHooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                       &Component::LateUpdate};
    StartNewcomers();
    std::vector<Ref<Component>>& hooked = _hooked[hook];
    std::erase(hooked, nullptr);
    // The count is fixed beforehand, so components added by a hook wait for the next call. The
    // index stays good if the list grows.
    for (size_t i = 0, count = hooked.size(); i < count; ++i) {
        Component* const component = hooked[i].Get();
        // A component in the list may still be unstarted, if a hook in this loop has only just
        // made it live again.
        if (component && component->_live && component->_started && !component->_doomed)
            component->CallHook(kHooks[hook]);
    }
}

void World::Broadcast(const std::function<void(Component&)>& notice) {
    for (const Ref<Component>& component : Scenes::FindAll<Component>()) {
        if (component && component->_created) Guarded(component->GetTypeName(), [&] { notice(*component); });
    }
}

bool World::IsQueuedForDoom(const Object& object) const {
    return std::ranges::find(_doomed, AnyRef(&object)) != _doomed.end();
}

void World::DestroyDoomed() {
    // Destroy hooks may doom more objects, which are handled in this pass too. An object queued
    // twice is destroyed once, as its refs are empty after the first time.
    for (size_t i = 0; i < _doomed.size(); ++i) {
        if (const Ref<Node> node = _doomed[i].As<Node>()) Destroy(*node);
        if (const Ref<Component> component = _doomed[i].As<Component>()) Destroy(*component);
    }
    _doomed.clear();
}

void World::Destroy(Node& node) {
    // Stops a destroy hook from destroying the same node again.
    if (std::exchange(node._dying, true)) return;
    node.MarkDoomed();
    node.RefreshActive();
    NotifyDestroyed(node);
    node.Unlink();
    Bury(node);
}

void World::Destroy(Component& component) {
    if (component._dying) return;
    // Sets `_dying` itself; if that were set beforehand, it would return without calling the hook.
    NotifyDestroyed(component);
    Node& node = component.GetNode();
    if (node._driver == &component) node._driver = nullptr;
    std::erase(node._components, &component);
    Bury(component);
}

void World::NotifyDestroyed(Node& node) {
    node._dying = true;
    // Works on copies of the lists, since hooks may change them. A child that a hook has moved
    // elsewhere has another parent by now and is spared.
    for (Component* component : std::vector(node._components)) NotifyDestroyed(*component);
    for (Node* child : std::vector(node._children)) {
        if (child->_parent == &node) NotifyDestroyed(*child);
    }
}

void World::NotifyDestroyed(Component& component) {
    if (std::exchange(component._dying, true)) return;
    component._doomed = true;
    component.RefreshLife();
    if (component._created) component.CallHook(&Component::OnDestroy);
}

void World::Bury(Node& node) {
    // An expired object gives an empty ref, so nothing enters `_destroyed`, which owns its
    // entries, twice.
    if (!AnyRef(&node)) return;
    node.Expire();
    node._driver = nullptr;
    // Components are queued ahead of their node, the order that `FreeDestroyed` relies on.
    for (Component* component : std::exchange(node._components, {})) Bury(*component);
    for (Node* child : std::exchange(node._children, {})) {
        child->_parent = nullptr;
        Bury(*child);
    }
    _destroyed.emplace_back(&node);
    --NodeCount;
}

void World::Bury(Component& component) {
    if (!AnyRef(&component)) return;
    component.Expire();
    _destroyed.emplace_back(&component);
}

void World::FreeDestroyed() {
    // In order, so that a component's node outlives it.
    for (size_t i = 0; i < _destroyed.size(); ++i) std::exchange(_destroyed[i], nullptr);
    _destroyed.clear();
}

}  // namespace platform
