#pragma once

#include <mutex>

#include "app/framework/BrackenBehaviour.h"

namespace Brackenloft {

/// The base of a behaviour `T` of which there is one, found or made when first asked for.
template <class T>
class Singleton : public BrackenBehaviour {
public:
    /// Empty from the destruction of a `T` until another is created.
    static Ref<T> Instance() {
        if (applicationIsQuitting) return nullptr;
        // Making one runs its creation hook, which asks for the instance again.
        const std::lock_guard lock(_lock);
        if (!_instance) _instance = Scenes::FindFirst<T>();
        if (!_instance) _instance = Node::Create("(singleton) " + std::string(TypeName<T>()))->template Add<T>();
        return _instance;
    }

    void OnCreate() override {
        applicationIsQuitting = false;
        _instance = Instance();
    }
    void OnDestroy() override { applicationIsQuitting = true; }

private:
    static inline Ref<T> _instance;
    static inline std::recursive_mutex _lock;
    static inline bool applicationIsQuitting = false;
};

}  // namespace Brackenloft
