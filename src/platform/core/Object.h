#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>

#include "platform/core/TypeName.h"

namespace platform {

class Object;
struct TypeInfo;

/// The slot through which references reach an object. Slots are reused, each time under a new generation.
struct ObjectSlot {
    Object* Target = nullptr;
    uint32_t Generation = 0;
};

/// Anything that a `Ref` can point at, or that can own a callback or a routine. Main thread only.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    virtual const TypeInfo& GetTypeInfo() const;
    static const TypeInfo& StaticTypeInfo();

protected:
    /// Makes every reference to this object test false from now on.
    void Expire();

private:
    friend class AnyRef;
    ObjectSlot* _slot;
};

template <class T>
class Ref;

/// A reference to an object of any type. Two references are equal when they were made from the same object.
class AnyRef {
public:
    AnyRef() = default;
    AnyRef(const Object* object) {
        if (object && object->_slot) _slot = object->_slot, _generation = _slot->Generation;
    }

    Object* GetObject() const { return _slot && _slot->Generation == _generation ? _slot->Target : nullptr; }
    explicit operator bool() const { return GetObject() != nullptr; }
    /// True once it was given an object, even if that has been destroyed since.
    bool WasSet() const { return _slot != nullptr; }

    /// The same object as a `U`; empty if it is none.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObject());
    }

    friend bool operator==(const AnyRef& a, const AnyRef& b) {
        return a._slot == b._slot && a._generation == b._generation;
    }
    friend bool operator==(const AnyRef& a, std::nullptr_t) { return !a; }
    size_t Hash() const { return reinterpret_cast<size_t>(_slot) ^ _generation; }

protected:
    [[noreturn]] void FailDead(std::string_view type) const;

private:
    const ObjectSlot* _slot = nullptr;
    uint32_t _generation = 0;
};

/// A reference that tests false once its target is destroyed; using a dead one is a checked failure. `T` may be an
/// interface of an object, and need be complete only where the reference is made or used.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* object) : AnyRef(dynamic_cast<const Object*>(object)) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& object) : Ref(&object) {}
    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : AnyRef(other) {}

    /// The target, or null. Never keep the pointer across frames.
    T* Get() const {
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<T*>(GetObject());
        } else {
            return dynamic_cast<T*>(GetObject());
        }
    }
    T* operator->() const {
        T* target = Get();
        if (!target) FailDead(TypeName<T>());
        return target;
    }
    T& operator*() const { return *operator->(); }
};

}  // namespace platform

template <class T>
struct std::hash<platform::Ref<T>> {
    size_t operator()(const platform::Ref<T>& ref) const { return ref.Hash(); }
};
