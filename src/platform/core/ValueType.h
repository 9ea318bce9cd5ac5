/*
 * Turns a C++ field type into a constant ValueType table at compile time, so that code holding
 * only a void pointer can read, write or step into the value. ValueTypeOf picks a DescribeValue
 * overload through a typed null pointer. The list, map and optional overloads point to the tables
 * of their elements, so a list of optionals is described by a chain of tables. Kind tells a user
 * which function pointers are set; the others stay null and must not be called.
 */
#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Color.h"
#include "platform/core/Layers.h"
#include "platform/core/OrderedMap.h"

namespace platform {

/// A JSON value whose maps keep their order. To work with one, include "platform/core/Json.h" in the source file.
using Json = nlohmann::ordered_json;

/// One member of an enumeration that was described with BOOST_DESCRIBE_ENUM or BOOST_DESCRIBE_NESTED_ENUM.
struct Enumerator {
    std::string_view Name;
    int64_t Value;
};

template <class... Members, template <class...> class List>
constexpr std::array<Enumerator, sizeof...(Members)> ListEnumerators(List<Members...>) {
    return {Enumerator{Members::name, static_cast<int64_t>(Members::value)}...};
}

template <class E>
std::span<const Enumerator> Enumerators() {
    // Static, because the span that is returned points into it.
    static constexpr auto all = ListEnumerators(boost::describe::describe_enumerators<E>());
    return all;
}

/// The member's name, or the number for a value that has none.
std::string EnumName(std::span<const Enumerator> members, int64_t value);

template <class E>
std::string EnumName(E value) {
    return EnumName(Enumerators<E>(), static_cast<int64_t>(value));
}

// Takes names only: the digits that EnumName returns for an unnamed value give nothing here.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    for (const Enumerator& member : Enumerators<E>()) {
        if (member.Name == name) return static_cast<E>(member.Value);
    }
    return std::nullopt;
}

enum class ValueKind {
    Bool,
    Integer,  // enumerations too
    Float,
    Double,
    Text,
    Floats,  // Vec2, Vec3, Vec4, Rect
    Rotation,
    Colour,
    Layers,
    Reference,
    Asset,
    AssetKey,
    Record,
    Optional,
    Shared,
    List,
    Map,
    Custom,
};

/// Describes the C++ type of a field, so that one piece of code can read, write and animate every field.
struct ValueType {
    ValueKind Kind;
    // Set for bool, numbers, enumerations, float groups and layers; zero for the other kinds, so
    // it cannot serve as a general sizeof.
    size_t Size = 0;
    bool Unsigned = false;
    /// The type that a reference or an asset pointer must find.
    std::string_view Target;
    /// The names of the parts of `Floats`, `Rotation` and `Colour`.
    std::array<const char*, 4> Parts{};
    // Null for plain integers and for enumerations that are not described; those are read as
    // numbers only.
    std::span<const Enumerator> (*Members)() = nullptr;
    // A function and not a pointer to the TypeInfo, since that is built at run time while this
    // table is a constant.
    const TypeInfo& (*Record)() = nullptr;

    // Lists, maps, optionals and shared records. The last two hold none or one.
    const ValueType* Element = nullptr;
    const ValueType* Key = nullptr;
    size_t (*Count)(void* container) = nullptr;
    // Drops the old content even when the count stays the same, so addresses from At and KeyAt are
    // then stale. New elements hold their defaults. A shared record is only emptied, whatever the
    // count.
    void (*Resize)(void* container, size_t count) = nullptr;
    void* (*At)(void* container, size_t index) = nullptr;
    void* (*KeyAt)(void* container, size_t index) = nullptr;
    // Takes ownership of a record made with `new`. The address must be that of the part that the
    // pointer's own type describes, which for a derived record may lie past its start.
    void (*Adopt)(void* shared, void* record) = nullptr;
    // The pointer must hold a record, as this dereferences it.
    const std::type_info& (*DynamicType)(void* shared) = nullptr;

    bool (*ReadCustom)(void* value, const Json& data) = nullptr;
    void (*WriteCustom)(const void* value, Json& data) = nullptr;
};

/// A type may have a JSON form of its own: `bool ReadJson(const Json&)` and `void WriteJson(Json&) const`.
template <class T>
concept CustomValue = requires(T value, Json& data) {
    value.ReadJson(data);
    value.WriteJson(data);
};

// Serves the types without an overload of their own. The order matters: bool is an integral type
// too and must be caught first, and a class with its own JSON form must be caught before the last
// branch, which needs StaticTypeInfo to compile.
template <class T>
constexpr ValueType DescribeValue(T*) {
    using enum ValueKind;
    if constexpr (std::is_same_v<T, bool>) {
        return {Bool, sizeof(T)};
    } else if constexpr (std::is_enum_v<T>) {
        ValueType type{Integer, sizeof(T), std::is_unsigned_v<std::underlying_type_t<T>>};
        if constexpr (boost::describe::has_describe_enumerators<T>::value) type.Members = &Enumerators<T>;
        return type;
    } else if constexpr (std::is_integral_v<T>) {
        return {Integer, sizeof(T), std::is_unsigned_v<T>};
    } else if constexpr (std::is_floating_point_v<T>) {
        return {std::is_same_v<T, float> ? Float : Double, sizeof(T)};
    } else if constexpr (CustomValue<T>) {
        return {.Kind = Custom,
                .ReadCustom = [](void* value, const Json& data) { return static_cast<T*>(value)->ReadJson(data); },
                .WriteCustom = [](const void* value, Json& data) { static_cast<const T*>(value)->WriteJson(data); }};
    } else {
        return {.Kind = Record, .Record = &T::StaticTypeInfo};
    }
}

constexpr ValueType DescribeFloats(ValueKind kind, size_t size,
                                   std::array<const char*, 4> parts = {"x", "y", "z", "w"}) {
    return {.Kind = kind, .Size = size, .Parts = parts};
}

constexpr ValueType DescribeValue(std::string*) {
    return {ValueKind::Text};
}
constexpr ValueType DescribeValue(Vec2*) {
    return DescribeFloats(ValueKind::Floats, sizeof(Vec2));
}
constexpr ValueType DescribeValue(Vec3*) {
    return DescribeFloats(ValueKind::Floats, sizeof(Vec3));
}
constexpr ValueType DescribeValue(Vec4*) {
    return DescribeFloats(ValueKind::Floats, sizeof(Vec4));
}
constexpr ValueType DescribeValue(Quat*) {
    return DescribeFloats(ValueKind::Rotation, sizeof(Quat));
}
constexpr ValueType DescribeValue(Rect*) {
    return DescribeFloats(ValueKind::Floats, sizeof(Rect), {"x", "y", "width", "height"});
}
constexpr ValueType DescribeValue(Color*) {
    return DescribeFloats(ValueKind::Colour, sizeof(Color), {"r", "g", "b", "a"});
}
constexpr ValueType DescribeValue(LayerMask*) {
    return {ValueKind::Layers, sizeof(LayerMask)};
}
constexpr ValueType DescribeValue(AssetReference*) {
    return {ValueKind::AssetKey};
}

// Declared early because the overloads below name the tables of their elements.
template <class T>
struct ValueTypeOf;

template <class T>
constexpr ValueType DescribeValue(Ref<T>*) {
    return {.Kind = ValueKind::Reference, .Target = TypeName<T>()};
}

template <class T>
constexpr ValueType DescribeValue(AssetPtr<T>*) {
    return {.Kind = ValueKind::Asset, .Target = TypeName<T>()};
}

template <class T>
constexpr ValueType DescribeValue(std::vector<T>*) {
    using List = std::vector<T>;
    return {.Kind = ValueKind::List,
            .Element = &ValueTypeOf<T>::kType,
            .Count = [](void* list) { return static_cast<List*>(list)->size(); },
            .Resize = [](void* list, size_t count) { *static_cast<List*>(list) = List(count); },
            .At = [](void* list, size_t i) -> void* { return static_cast<List*>(list)->data() + i; }};
}

template <class K, class V>
constexpr ValueType DescribeValue(OrderedMap<K, V>*) {
    using Map = OrderedMap<K, V>;
    // Entries are reached by position, not by key, so a reader can size the map first and fill in
    // keys and values afterwards.
    return {.Kind = ValueKind::Map,
            .Element = &ValueTypeOf<V>::kType,
            .Key = &ValueTypeOf<K>::kType,
            .Count = [](void* map) { return static_cast<Map*>(map)->size(); },
            .Resize = [](void* map, size_t count) { static_cast<Map*>(map)->Entries = decltype(Map::Entries)(count); },
            .At = [](void* map, size_t i) -> void* { return &static_cast<Map*>(map)->Entries[i].second; },
            .KeyAt = [](void* map, size_t i) -> void* { return &static_cast<Map*>(map)->Entries[i].first; }};
}

template <class T>
constexpr ValueType DescribeValue(std::optional<T>*) {
    using Box = std::optional<T>;
    // At needs a value to be present, so a reader calls Resize with 1 first.
    return {.Kind = ValueKind::Optional,
            .Element = &ValueTypeOf<T>::kType,
            .Count = [](void* box) -> size_t { return static_cast<Box*>(box)->has_value(); },
            .Resize = [](void* box, size_t count) { *static_cast<Box*>(box) = count ? Box(T{}) : Box(); },
            .At = [](void* box, size_t) -> void* { return &**static_cast<Box*>(box); }};
}

template <class T>
constexpr ValueType DescribeValue(std::shared_ptr<T>*) {
    using Box = std::shared_ptr<T>;
    // Resize never makes a record, as T may be abstract or the data may ask for a derived type;
    // one comes in through Adopt. The pointer deletes it as a T, so a T with derived types needs a
    // virtual destructor.
    return {.Kind = ValueKind::Shared,
            .Record = &T::StaticTypeInfo,
            .Count = [](void* box) -> size_t { return *static_cast<Box*>(box) != nullptr; },
            .Resize = [](void* box, size_t) { static_cast<Box*>(box)->reset(); },
            .At = [](void* box, size_t) -> void* { return static_cast<Box*>(box)->get(); },
            .Adopt = [](void* box, void* record) { static_cast<Box*>(box)->reset(static_cast<T*>(record)); },
            .DynamicType = [](void* box) -> const std::type_info& {
                T& record = **static_cast<Box*>(box);
                return typeid(record);
            }};
}

template <class T>
struct ValueTypeOf {
    // Overloads for types such as std::string or a std::vector of int must be declared above, as
    // neither brings this namespace into the lookup. The pointer only selects the overload and is
    // not dereferenced.
    static constexpr ValueType kType = DescribeValue(static_cast<T*>(nullptr));
};

}  // namespace platform
