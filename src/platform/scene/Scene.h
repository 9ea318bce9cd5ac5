#pragma once

#include "platform/core/Pending.h"
#include "platform/scene/Node.h"

namespace platform {

/// A named, ordered set of root nodes that are loaded and unloaded together.
class Scene final : public Object {
public:
    explicit Scene(std::string name) : _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    std::vector<Ref<Node>> Roots() const;
    /// For the platform's own systems: see `Node::RawChildren`.
    std::span<Node* const> RawRoots() const { return _roots; }

private:
    friend class Node;
    friend class World;

    std::string _name;
    std::vector<Node*> _roots;
};

/// A single load first unloads every other scene.
enum class SceneMode { Single, Additive };

/// The loaded scenes. A load makes all the nodes, runs their creation and enable hooks, and raises `Loaded`; their
/// start hooks follow before their first update.
class Scenes {
public:
    /// Empty, with an error in the log, if there is no such scene or it cannot be read.
    static Ref<Scene> Load(std::string_view key, SceneMode mode);
    static Pending<Ref<Scene>> LoadAsync(std::string key, SceneMode mode);
    static Ref<Scene> CreateEmpty(std::string name);
    static void Unload(Ref<Scene> scene);
    /// The result is false if the scene was gone already.
    static Pending<bool> UnloadAsync(Ref<Scene> scene);
    static Event<Ref<Scene>, SceneMode>& Loaded();

    /// In the order they were loaded, without the scene of kept nodes.
    static std::vector<Ref<Scene>> All();
    /// The first loaded scene of that name.
    static Ref<Scene> Find(std::string_view name);
    /// The scene that nodes join when they have neither a parent nor a creator.
    static Ref<Scene> Active();
    static void SetActive(Ref<Scene> scene);
    /// The scene of the component whose hook or routine is running; the active one if there is none or that is kept.
    static Ref<Scene> OfCreator();

    /// Makes a node a root that survives scene changes.
    static void KeepAcrossScenes(NodeRef node);
    static Ref<Scene> Kept();
    /// Makes a node the last root of `scene`.
    static void Move(NodeRef node, Ref<Scene> scene);

    // Look-ups over the active nodes of every scene, depth first.

    static std::vector<Ref<Node>> AllRoots();
    static Ref<Node> FindWithTag(std::string_view tag);
    /// By name, or by a path whose first name may be at any depth.
    static Ref<Node> FindNode(std::string_view path);
    template <class T>
    static Ref<T> FindFirst(Inactive inactive = Inactive::Skip) {
        for (const Ref<Node>& root : AllRoots()) {
            if (inactive == Inactive::Skip && !root->ActiveSelf()) continue;
            if (const Ref<T> found = root->GetInChildren<T>(inactive)) return found;
        }
        return nullptr;
    }
    template <class T>
    static std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip) {
        std::vector<Component*> found;
        for (const Ref<Node>& root : AllRoots()) {
            if (inactive == Inactive::Include || root->ActiveSelf()) root->CollectBelow(&Node::IsA<T>, inactive, found);
        }
        return Node::Typed<T>(found);
    }

    static int NodeCount();
};

}  // namespace platform
