/*
 * Keeps the tree of nodes and the flags that follow from it. A node hangs either on a parent or,
 * as a root, on a scene, and Link and Unlink are the steps that change this. Activity and doom are
 * stored on each node but depend on its ancestors, so a change spreads downwards from the node
 * where it happened. Component hooks run only after such a spread of activity has finished.
 */
#include "platform/scene/Node.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {

NodeRef::NodeRef(const Node* node) : Ref<Node>(const_cast<Node*>(node)) {}

NodeRef::NodeRef(const Component* component) : NodeRef(component ? &component->GetNode() : nullptr) {}

Ref<Node> Node::Create(std::string name, NodeRef parent) {
    Node* const node = new Node;
    ++World::Get().NodeCount;
    node->_name = std::move(name);
    if (parent) node->_layer = parent->_layer;
    // A node without a parent needs a scene, because Siblings then takes the scene's list of
    // roots.
    node->Link(parent.Get(), parent ? nullptr : Scenes::OfCreator().Get());
    // A new node starts with `_activeInHierarchy` false, so this switches it on unless its parent
    // is inactive.
    node->RefreshActive();
    return node;
}

std::string Node::FullPath() const {
    return _parent ? _parent->FullPath() + "/" + _name : _name;
}

void Node::SetLayer(int layer) {
    Check(layer >= 0 && layer < Layers::kCount, "There is no such layer");
    _layer = layer;
}

void Node::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) RefreshActive();
}

// All the flags change before any hook runs, and each hook sees the state of that moment, so hooks may change it again.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->RefreshLife();
}

void Node::SpreadActive(std::vector<Component*>& changed) {
    // Reads the parent's stored flag, so a parent must be brought up to date before its children.
    const bool active = _activeSelf && !_dying && (!_parent || _parent->_activeInHierarchy);
    // If this node's result stays the same, so do those of its descendants, and the walk ends
    // here. An inactive child of a node that becomes active thus keeps its whole subtree out of
    // `changed`.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (Component* component : _components) {
        // Routines end here, during the spread, and so before the first OnDisable runs.
        if (!active && std::exchange(component->_ranRoutines, false)) component->StopRoutines();
        changed.push_back(component);
    }
    for (Node* child : _children) child->SpreadActive(changed);
}

void Node::Destroy() {
    // Queued first, because MarkDoomed asks the world whether this node is in the queue. A node
    // that is already doomed needs no new marking, as its subtree carries the flag too.
    World::Get().Doom(*this);
    if (!_doomed) MarkDoomed();
}

void Node::DestroyImmediate() {
    World::Get().Destroy(*this);
}

// Works the doom out anew, since a node that leaves a doomed parent is saved.
void Node::MarkDoomed() {
    const World& world = World::Get();
    // Say B lies under A, and A is queued. Moving B to a live parent makes the last two terms
    // false, so B's flag clears, unless B was queued itself.
    _doomed = _dying || (_parent && _parent->_doomed) || world.IsQueuedForDoom(*this);
    for (Component* component : _components) component->_doomed = _doomed || world.IsQueuedForDoom(*component);
    for (Node* child : _children) child->MarkDoomed();
}

Ref<Scene> Node::GetScene() const {
    return _parent ? _parent->GetScene() : _scene;
}

Ref<Node> Node::Root() {
    return _parent ? _parent->Root() : this;
}

void Node::SetParent(NodeRef parent, Keep keep) {
    if (_dying || parent.Get() == _parent) return;
    // A cycle would make the climbs to the root, such as FullPath and Root, endless.
    Check(!parent || !parent->IsUnder(*this), "A node cannot become its own descendant");

    if (keep == Keep::World) {
        // The world values are read while the old parent still applies, then expressed relative to
        // the new one. A world scale of 6 under a parent of scale 2 becomes a local 3. Where the
        // parent's scale is 0 there is no quotient, and the local scale stays as it was.
        const Vec3 position = Position();
        const Vec3 scale = WorldScale();
        const Vec3 outer = parent ? parent->WorldScale() : Vec3(1);
        _rotation = parent ? glm::inverse(parent->Rotation()) * Rotation() : Rotation();
        _position = parent ? parent->InverseTransformPoint(position) : position;
        for (int axis = 0; axis < 3; ++axis) {
            if (outer[axis] != 0) _scale[axis] = scale[axis] / outer[axis];
        }
    }
    // Fetched before Unlink, which cuts the link that GetScene climbs. A node that loses its
    // parent becomes a root of the same scene.
    Scene* const scene = GetScene().Get();
    Unlink();
    Link(parent.Get(), parent ? nullptr : scene);
    if (_driver) _driver->OnMoved();
    RefreshActive();
}

bool Node::IsUnder(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsUnder(ancestor));
}

Ref<Node> Node::Child(int index) const {
    Check(index >= 0 && index < ChildCount(), "There is no such child");
    return _children[index];
}

std::vector<Ref<Node>> Node::Children() const {
    return {_children.begin(), _children.end()};
}

void Node::SetSiblingIndex(int index) {
    if (_dying) return;
    std::vector<Node*>& siblings = Siblings();
    std::erase(siblings, this);
    // The node is taken out before the index is clamped, so the index is its final place: in A, B,
    // C, moving A to 2 leaves B, C and gives B, C, A. A negative index makes it the first.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

void Node::Link(Node* parent, Scene* scene) {
    _parent = parent;
    _scene = scene;
    Siblings().push_back(this);
    MarkWorldStale();
    // Needed in two cases: a doomed node may be saved by its new parent, and a live one may come
    // under a doomed parent. Otherwise the flags already hold.
    if (_doomed || (parent && parent->_doomed)) MarkDoomed();
}

void Node::Unlink() {
    // A node with neither parent nor scene is in no list, and Siblings would have nothing to
    // return.
    if (_parent || _scene) std::erase(Siblings(), this);
    _parent = nullptr;
    _scene = nullptr;
}

Ref<Component> Node::Add(std::string_view typeName) {
    const TypeInfo* const type = TypeInfo::Find(typeName);
    // A registered type need not be a component, and the cast below relies on this test.
    if (!type || !type->Create || !type->IsA(Component::StaticTypeInfo())) {
        Log::Error("There is no component type {}", typeName);
        return nullptr;
    }
    const Ref<Component> component = static_cast<Component*>(type->CreateObject());
    Attach(component.Get());
    return component;
}

void Node::Attach(Component* component) {
    // Attach takes over the component it is given, so it deletes the one it refuses.
    if (!AnyRef(this)) {
        delete component;
        Fail("A destroyed node takes no component");
    }
    component->_node = this;
    component->_doomed = _doomed;
    // Listed before the hooks run, so that look-ups made in OnAttach or OnCreate already find it.
    _components.push_back(component);
    component->CallHook(&Component::OnAttach);
    component->RefreshLife();
}

void Node::Send(std::string_view message, std::string_view argument) {
    // Walks a copy, since a handler may add or remove components. One added meanwhile does not get
    // this message.
    for (Component* component : std::vector(_components)) {
        if (!component->_dying) Guarded(message, [&] { component->OnMessage(message, argument); });
    }
}

}  // namespace platform
