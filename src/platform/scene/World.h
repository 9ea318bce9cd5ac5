#pragma once

#include "platform/core/Runtime.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace platform {

/// Owns the scenes, their nodes and their components, and runs their life cycle.
class World : public System {
public:
    static World& Get() { return Runtime::Get<World>(); }

    Scene& AddScene(std::string name);
    void RemoveScene(Scene& scene);
    /// Destroys every node, the kept ones last.
    void Clear();

    /// Gives a newly enabled component its start and per-frame hooks.
    void Schedule(Component& component);
    void StartNewcomers();
    void CallFrameHook(Component::FrameHook hook);
    /// Calls every created component of an active node.
    void Broadcast(const std::function<void(Component&)>& notice);

    /// Queues a node or a component for `DestroyDoomed`.
    void Doom(Object& object) { _doomed.emplace_back(&object); }
    bool IsQueuedForDoom(const Object& object) const;
    void DestroyDoomed();
    void Destroy(Node& node);
    void Destroy(Component& component);
    /// The destroyed keep their memory until this call, since their own code may still be running.
    void FreeDestroyed();

    /// The component whose hook is running, and whose routine was running when that began.
    struct RunningHook {
        Component* Of = nullptr;
        AnyRef OuterRoutineOwner;
    };

    std::vector<std::unique_ptr<Scene>> Loaded;
    Scene Kept{"Kept"};
    Ref<Scene> Active;
    Event<Ref<Scene>, SceneMode> SceneLoaded;
    RunningHook Hook;
    int NodeCount = 0;

private:
    void DestroyRoots(Scene& scene);
    void NotifyDestroyed(Node& node);
    void NotifyDestroyed(Component& component);
    void Bury(Node& node);
    void Bury(Component& component);

    std::vector<Ref<Component>> _newcomers;
    std::array<std::vector<Ref<Component>>, Component::kFrameHookCount> _hooked;
    std::vector<AnyRef> _doomed;
    std::vector<std::unique_ptr<Object>> _destroyed;
};

}  // namespace platform
