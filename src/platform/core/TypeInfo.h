#pragma once

#include <cstddef>
#include <initializer_list>
#include <typeinfo>

#include "platform/core/ValueType.h"

namespace platform {

/// One listed member of a type.
struct FieldInfo {
    std::string_view Name;
    size_t Offset;
    const ValueType* Type;
};

/// A value of any type that a field may have, by its address.
struct ValueRef {
    void* Address = nullptr;
    const ValueType* Type = nullptr;

    explicit operator bool() const { return Address != nullptr; }
};

/// A type's name, base and listed fields, which serve scene loading, save files, animation and the developer console.
struct TypeInfo {
    std::string_view Name;
    const std::type_info* Id = nullptr;
    const TypeInfo* Base = nullptr;
    size_t BaseOffset = 0;
    /// Makes one with `new`; null for an abstract type.
    void* (*Create)() = nullptr;
    void (*AfterRead)(void* record) = nullptr;
    std::string_view (*SavedTypeName)(const Json& data) = nullptr;
    /// For a component, the per-frame hooks that it overrides.
    unsigned FrameHooks = 0;
    /// The base's fields come first.
    std::vector<FieldInfo> Fields;

    /// The registered type of that simple name, or null.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& id);

    bool IsA(const TypeInfo& base) const;
    bool IsA(std::string_view baseName) const;
    const FieldInfo* FindField(std::string_view name) const;
    /// Where the part that is a `base` lies in an instance of this type.
    size_t OffsetOf(const TypeInfo& base) const;
    /// A new instance of a type that derives from `Object`; null if it is abstract.
    Object* CreateObject() const;

    // For the macros below.
    static bool Register(const TypeInfo& (*describe)());
    void SetFields(std::initializer_list<FieldInfo> own);
};

/// The start of an object as the type that its field list describes.
void* FieldsOf(Object& object);

/// The value at a path such as "Speed", "Tint.a" or "Levels.2.Price"; empty if there is none.
ValueRef FindValue(Object& object, std::string_view path);

template <class T, class Base>
TypeInfo DescribeType(std::initializer_list<FieldInfo> fields) {
    TypeInfo type{TypeName<T>(), &typeid(T)};
    if constexpr (!std::is_void_v<Base>) {
        constexpr uintptr_t kAnyAddress = 4096;
        type.Base = &Base::StaticTypeInfo();
        type.BaseOffset =
            reinterpret_cast<uintptr_t>(static_cast<Base*>(reinterpret_cast<T*>(kAnyAddress))) - kAnyAddress;
    }
    if constexpr (requires { new T(); }) type.Create = []() -> void* { return new T(); };
    if constexpr (requires(T& record) { record.AfterRead(); }) {
        type.AfterRead = [](void* record) { static_cast<T*>(record)->AfterRead(); };
    }
    if constexpr (requires { &T::SavedTypeName; }) type.SavedTypeName = &T::SavedTypeName;
    if constexpr (requires { T::template FrameHooksOf<T>(); }) type.FrameHooks = T::template FrameHooksOf<T>();
    type.SetFields(fields);
    return type;
}

}  // namespace platform

// A type lists its authored or saved fields once, last in its body, in the order they are written:
//
//     PLATFORM_COMPONENT(SignWobble, Component, (Interval, _sign))
//     PLATFORM_ASSET(BossData, AssetData, (Boss, Villain))
//     PLATFORM_RECORD(Mission, (("Objectives", _objectives), Reward))      ("Name", member) stores under another name
//     PLATFORM_DERIVED_RECORD(TimedObjective, Objective, (TimeLimit))
//
// A field may be a bool, number, std::string, enumeration, vector, Quat, Rect, Color, LayerMask, Ref, AssetPtr,
// AssetReference or record, or a std::vector, OrderedMap, std::optional or (of a record) std::shared_ptr of these.
// A record may have a public `void AfterRead()`. The base of records held by std::shared_ptr may have a public
// `static std::string_view SavedTypeName(const Json&)` that picks the type to read; otherwise a member "type" does.
#define PLATFORM_COMPONENT(Type, Base, fields)                 \
    PLATFORM_DERIVED_RECORD(Type, Base, fields)                \
    const ::platform::TypeInfo& GetTypeInfo() const override { \
        return StaticTypeInfo();                               \
    }
#define PLATFORM_ASSET(Type, Base, fields) PLATFORM_COMPONENT(Type, Base, fields)
#define PLATFORM_RECORD(Type, fields) PLATFORM_DERIVED_RECORD(Type, void, fields)
#define PLATFORM_DERIVED_RECORD(Type, Base, fields)                                                              \
public:                                                                                                          \
    static const ::platform::TypeInfo& StaticTypeInfo() {                                                        \
        using Self = Type;                                                                                       \
        static const ::platform::TypeInfo type = ::platform::DescribeType<Self, Base>({PLATFORM_FIELDS fields}); \
        return type;                                                                                             \
    }                                                                                                            \
    static inline const bool kTypeRegistered = ::platform::TypeInfo::Register(&StaticTypeInfo);

#define PLATFORM_FIELDS(...) __VA_OPT__(PLATFORM_RESCAN(PLATFORM_EACH_FIELD(__VA_ARGS__)))
#define PLATFORM_EACH_FIELD(field, ...) \
    PLATFORM_FIELD(PLATFORM_SPLIT_FIELD field, field) __VA_OPT__(PLATFORM_NEXT_FIELD PLATFORM_PARENS(__VA_ARGS__))
#define PLATFORM_NEXT_FIELD() PLATFORM_EACH_FIELD
#define PLATFORM_PARENS ()
// A pair in brackets becomes two arguments, which moves PLATFORM_NAMED_FIELD into the place that is picked.
#define PLATFORM_SPLIT_FIELD(name, member) name, member
#define PLATFORM_FIELD(...) PLATFORM_PICK(__VA_ARGS__, PLATFORM_NAMED_FIELD, PLATFORM_PLAIN_FIELD, )(__VA_ARGS__)
#define PLATFORM_PICK(a, b, c, picked, ...) picked
#define PLATFORM_PLAIN_FIELD(unsplit, member) PLATFORM_NAMED_FIELD(#member, member, )
#define PLATFORM_NAMED_FIELD(name, member, pair) \
    ::platform::FieldInfo{name, offsetof(Self, member), &::platform::ValueTypeOf<decltype(Self::member)>::kType},
#define PLATFORM_RESCAN(...) PLATFORM_RESCAN16(PLATFORM_RESCAN16(PLATFORM_RESCAN16(PLATFORM_RESCAN16(__VA_ARGS__))))
#define PLATFORM_RESCAN16(...) PLATFORM_RESCAN4(PLATFORM_RESCAN4(PLATFORM_RESCAN4(PLATFORM_RESCAN4(__VA_ARGS__))))
#define PLATFORM_RESCAN4(...) PLATFORM_RESCAN1(PLATFORM_RESCAN1(PLATFORM_RESCAN1(PLATFORM_RESCAN1(__VA_ARGS__))))
#define PLATFORM_RESCAN1(...) __VA_ARGS__
