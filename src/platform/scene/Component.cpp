/*
 * Turns changes in activity, enabling and doom into hook calls on one component. RefreshLife
 * compares the state that should hold now with the flags left by its last run and calls only the
 * hooks that are due. CallHook keeps a hook's exception from reaching the caller.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/World.h"

namespace platform {
namespace {

const bool kRegistered = TypeInfo::Register(&Component::StaticTypeInfo);

}  // namespace

const TypeInfo& Component::StaticTypeInfo() {
    static const TypeInfo type = DescribeType<Component, Object>({});
    return type;
}

const TypeInfo& Component::GetTypeInfo() const {
    return StaticTypeInfo();
}

void Component::SetEnabled(bool enabled) {
    // Before OnCreate has run only the flag changes, and the RefreshLife that creates the
    // component reads it.
    if (std::exchange(_enabled, enabled) != enabled && _created) RefreshLife();
}

void Component::DestroyComponent() {
    _doomed = true;
    World::Get().Doom(*this);
}

void Component::DestroyComponentImmediate() {
    World::Get().Destroy(*this);
}

RoutineHandle Component::Run(Routine routine) {
    if (!_node->ActiveInHierarchy()) {
        Log::Info("{} starts no routine, since {} is inactive", GetTypeName(), _node->FullPath());
        return {};
    }
    _ranRoutines = true;
    return Routines::Start(this, std::move(routine), true);
}

void Component::RefreshLife() {
    if (!_created && !_dying && _node->ActiveInHierarchy()) {
        _created = true;
        CallHook(&Component::OnCreate);
    }
    // Worked out after OnCreate, since that hook may disable the component or deactivate its node.
    const bool live = _enabled && !_dying && _node->ActiveInHierarchy();
    if (std::exchange(_live, live) == live) return;
    if (live) World::Get().Schedule(*this);
    CallHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallHook(void (Component::*hook)()) {
    World& world = World::Get();
    // Hooks nest, as when OnEnable disables its own component, so the outer entry is kept and put
    // back even after a throw.
    const World::RunningHook outer = std::exchange(world.Hook, {this, Routines::CurrentOwner()});
    try {
        (this->*hook)();
    } catch (...) {
        LogCurrentException(fmt::format("{} of {}", GetTypeName(), _node->FullPath()));
    }
    world.Hook = outer;
}

}  // namespace platform
