#pragma once

#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/scene/Node.h"

namespace platform {

class Collider;

/// A piece of behaviour on a node. Routines, tweens, delayed calls and subscriptions that it owns end with it.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Node& GetNode() const { return *_node; }
    /// The simple name of its registered type.
    std::string_view GetTypeName() const { return GetTypeInfo().Name; }

    /// Authored as `enabled: false`.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool ActiveAndEnabled() const { return _live; }
    /// Destroys this component alone, at the end of the frame. For its node: `GetNode().Destroy()`.
    void DestroyComponent();
    void DestroyComponentImmediate();
    bool Doomed() const { return _doomed; }

    // The node's look-ups.

    Ref<Node> Find(std::string_view path) const { return _node->Find(path); }
    template <class T>
    Ref<T> Find(std::string_view path) const {
        return _node->Find<T>(path);
    }
    template <class T>
    Ref<T> Get() const {
        return _node->Get<T>();
    }
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return _node->GetInChildren<T>(inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return _node->GetAllInChildren<T>(inactive);
    }
    template <class T>
    Ref<T> GetInParent() const {
        return _node->GetInParent<T>();
    }

    // Timed work.

    /// Runs a routine at once to its first wait. It ends when the node is deactivated, and does not start on an
    /// inactive one.
    RoutineHandle Run(Routine routine);
    /// Ends every routine that `Run` started.
    void StopRoutines() { Routines::Deactivated(this); }
    /// Like `Run`, but it outlasts deactivation: for loads.
    RoutineHandle RunTask(Routine task) { return Routines::Start(this, std::move(task)); }
    template <class T>
    RoutineHandle RunTask(Task<T> task, std::type_identity_t<Callback<T>> done = {}) {
        return RunTask(Routines::Then(std::move(task), std::move(done)));
    }
    /// Calls a method or lambda after `seconds` of game time, even if the node is inactive by then.
    template <class F>
    void CallAfter(float seconds, F function) {
        Routines::CallAfter(seconds, {this, std::move(function)});
    }
    template <class Method>
    void CancelCall(Method method) {
        Routines::CancelCall({this, method});
    }

    // Hooks, called by the platform. In each, a checked failure ends only that call.

    /// Its fields and its node's children are in place; the node may be inactive. Meant for the platform's components.
    virtual void OnAttach() {}
    /// Once, when its node is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before its first update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. References to it still hold.
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// A message sent to its node by name, such as the event of an animation clip.
    virtual void OnMessage(std::string_view /*message*/, std::string_view /*argument*/) {}
    /// An animation or the developer console wrote one of its listed fields.
    virtual void OnFieldsChanged() {}
    /// See `Node::SetDriver`.
    virtual void OnMoved() {}

    enum FrameHook : unsigned { kFixedUpdate, kUpdate, kLateUpdate, kFrameHookCount };

    /// A bit for each per-frame hook that `T` overrides, so that the others are never called.
    template <class T>
    static constexpr unsigned FrameHooksOf() {
        using Own = void (Component::*)();
        return !requires { requires std::is_same_v<decltype(&T::FixedUpdate), Own>; } << kFixedUpdate | !requires {
            requires std::is_same_v<decltype(&T::Update), Own>;
        } << kUpdate | !requires { requires std::is_same_v<decltype(&T::LateUpdate), Own>; } << kLateUpdate;
    }

    static const TypeInfo& StaticTypeInfo();
    const TypeInfo& GetTypeInfo() const override;

private:
    friend class Node;
    friend class NodeBuilder;
    friend class World;

    /// Runs whichever of the creation, enable and disable hooks are due.
    void RefreshLife();
    void CallHook(void (Component::*hook)());

    Node* _node = nullptr;
    bool _enabled = true;
    bool _created = false;
    bool _live = false;
    bool _started = false;
    bool _scheduled = false;
    bool _ranRoutines = false;
    bool _doomed = false;
    bool _dying = false;
};

}  // namespace platform
