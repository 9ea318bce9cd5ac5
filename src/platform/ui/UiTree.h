#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// The component as a T, or null. A hit test asks this of every component on the screen, and a cast to a class that
/// others derive from, such as `Graphic`, walks the class tree of each one; a type that lists itself with its base
/// is told by that list instead.
template <class T>
T* ComponentAs(Component* component) {
    if constexpr (std::is_final_v<T> || !std::is_base_of_v<Component, T>) {
        return dynamic_cast<T*>(component);
    } else {
        static const bool listed = *T::StaticTypeInfo().Id == typeid(T);
        if (!listed) return dynamic_cast<T*>(component);
        return component && component->GetTypeInfo().IsA(T::StaticTypeInfo()) ? static_cast<T*>(component) : nullptr;
    }
}

/// A node's enabled component of that type, or null.
template <class T>
T* EnabledOn(const Node& node) {
    for (Component* component : node.RawComponents()) {
        T* typed = ComponentAs<T>(component);
        if (typed && component->Enabled() && !component->Doomed()) return typed;
    }
    return nullptr;
}

/// False for a node that is switched off or about to be destroyed.
inline bool IsPresent(const Node& node) {
    return node.ActiveSelf() && !node.Doomed();
}

/// What all the canvas groups at and above a node come to.
struct GroupState {
    float Alpha = 1;
    bool Interactable = true;
    bool BlocksRaycasts = true;

    /// `node` may be null.
    static GroupState At(const Node* node);
};

}  // namespace platform
