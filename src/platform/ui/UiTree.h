#pragma once

#include "platform/scene/Component.h"

namespace platform {

/// A node's enabled component of that type, or null.
template <class T>
T* EnabledOn(const Node& node) {
    for (Component* component : node.RawComponents()) {
        T* typed = dynamic_cast<T*>(component);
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
