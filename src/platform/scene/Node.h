#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/core/TypeInfo.h"

namespace platform {

class Component;
class Node;
class Scene;

/// Whether a look-up also visits inactive nodes.
enum class Inactive { Skip, Include };

/// What stays as it is when a node gets a new parent.
enum class Keep { World, Local };

/// A node, given as itself or as any of its components, by reference, pointer or `Ref`.
class NodeRef : public Ref<Node> {
public:
    NodeRef() = default;
    NodeRef(std::nullptr_t) {}
    NodeRef(const Node* node);
    NodeRef(const Node& node) : NodeRef(&node) {}
    NodeRef(const Component* component);
    NodeRef(const Component& component) : NodeRef(&component) {}
    template <class T>
    NodeRef(const Ref<T>& ref) : NodeRef(ref.Get()) {}
};

/// An object of a scene: a name, a place in the tree and in space, and components. Look-ups skip the doomed.
class Node final : public Object {
public:
    /// A new, empty, active node. Without a parent it joins its creator's scene.
    static Ref<Node> Create(std::string name, NodeRef parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from its root down to it, joined by slashes.
    std::string FullPath() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    // Life.

    bool ActiveSelf() const { return _activeSelf; }
    /// It and all its ancestors are active.
    bool ActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Destroys it and its children at the end of the frame.
    void Destroy();
    void DestroyImmediate();
    bool Doomed() const { return _doomed; }

    // The tree.

    Ref<Scene> GetScene() const;
    Ref<Node> Parent() const { return _parent; }
    Ref<Node> Root();
    void SetParent(NodeRef parent, Keep keep = Keep::World);
    /// Also true for `ancestor` itself.
    bool IsUnder(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<Node> Child(int index) const;
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Ref<Node>> Children() const;
    /// An index past the end makes it the last.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The descendant at a path such as "Panel/Sign", active or not; "." is this node and ".." its parent.
    Ref<Node> Find(std::string_view path);
    template <class T>
    Ref<T> Find(std::string_view path) {
        const Ref<Node> node = Find(path);
        return node ? node->Get<T>() : nullptr;
    }
    /// The first descendant of that name, depth first, active or not.
    Ref<Node> FindDescendant(std::string_view name);

    // Components. `T` may be a base class or an interface. Searches of children are depth first and begin here.

    template <class T>
    Ref<T> Add() {
        T* component = new T();
        const Ref<T> ref = component;
        Attach(component);
        return ref;
    }
    /// Empty, with an error in the log, if there is no such component type.
    Ref<Component> Add(std::string_view typeName);
    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FirstHere(&IsA<T>));
    }
    template <class T>
    Ref<T> GetOrAdd() {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return Typed<T>(AllHere(&IsA<T>));
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return dynamic_cast<T*>(FirstBelow(&IsA<T>, inactive));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Component*> found;
        CollectBelow(&IsA<T>, inactive, found);
        return Typed<T>(found);
    }
    /// On this node or the nearest ancestor, active or not.
    template <class T>
    Ref<T> GetInParent() const {
        return dynamic_cast<T*>(FirstAbove(&IsA<T>));
    }
    /// The first component that is of the named type or derives from it.
    Ref<Component> Get(std::string_view typeName) const;
    /// Calls `OnMessage` on each of its components.
    void Send(std::string_view message, std::string_view argument = {});

    // Placement relative to the parent.

    Vec3 LocalPosition() const { return _position; }
    Quat LocalRotation() const { return _rotation; }
    Vec3 LocalEuler() const { return ToEuler(_rotation); }
    Vec3 LocalScale() const { return _scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // Placement in the world.

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of its own and its ancestors' scales.
    Vec3 WorldScale() const;
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns it about its own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(_rotation * FromEuler(degrees)); }
    void LookAt(Vec3 point, Vec3 up = kUp) { SetRotation(LookRotation(point - Position(), up)); }
    Vec3 TransformPoint(Vec3 local) const { return Vec3(WorldMatrix() * Vec4(local, 1)); }
    /// Along an axis whose scale is zero the result is zero.
    Vec3 InverseTransformPoint(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (_worldStale) RefreshWorld();
        return _world;
    }

    // For the platform's own systems. These lists include the doomed, and must not change while they are walked.

    Node* RawParent() const { return _parent; }
    std::span<Node* const> RawChildren() const { return _children; }
    std::span<Component* const> RawComponents() const { return _components; }
    /// Lets a component such as a UI rectangle work out the local position: it gets `OnMoved` when anyone else sets the
    /// position or the parent, and places the node with `DriveLocalPosition`.
    void SetDriver(Component* driver) { _driver = driver; }
    Component* Driver() const { return _driver; }
    void DriveLocalPosition(Vec3 position);

private:
    friend class Component;
    friend class NodeBuilder;
    friend class Scenes;
    friend class World;

    using Filter = bool (*)(Component*);

    template <class T>
    static bool IsA(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> Typed(const std::vector<Component*>& components) {
        std::vector<Ref<T>> typed;
        for (Component* component : components) typed.emplace_back(dynamic_cast<T*>(component));
        return typed;
    }

    Node() = default;
    Node(const Node&) = delete;

    Component* FirstHere(Filter filter) const;
    Component* FirstBelow(Filter filter, Inactive inactive) const;
    Component* FirstAbove(Filter filter) const;
    std::vector<Component*> AllHere(Filter filter) const;
    void CollectBelow(Filter filter, Inactive inactive, std::vector<Component*>& found) const;

    void Attach(Component* component);
    void Link(Node* parent, Scene* scene);
    void Unlink();
    std::vector<Node*>& Siblings() const;
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void MarkDoomed();
    void MarkWorldStale();
    void RefreshWorld() const;

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _dying = false;
    mutable bool _worldStale = true;
    /// Set on roots only.
    Scene* _scene = nullptr;
    Node* _parent = nullptr;
    Component* _driver = nullptr;
    std::vector<Node*> _children;
    std::vector<Component*> _components;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale{1, 1, 1};
    mutable Mat4 _world;
};

}  // namespace platform
