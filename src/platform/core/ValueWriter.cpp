/*
 * Turns a value, given as an address with a run-time type descriptor, into a Json tree. Write
 * switches on the descriptor's kind and calls itself for the elements of optionals, lists and
 * maps; records go through WriteFields, which calls Write for the fields it keeps. WriteFields
 * holds the addresses of the records being written in _open, and WriteShared looks there to stop a
 * cycle of shared records from recursing without end. The style decides whether zeros, nulls and
 * enumerator names are written.
 */
#include <charconv>
#include <cstring>

#include "platform/core/Json.h"
#include "platform/core/ValueCodec.h"

namespace platform {
namespace {

// The cast is unchecked: T must match the descriptor's Kind, so call it only after testing that.
template <class T>
const T& As(ValueRef value) {
    return *static_cast<const T*>(value.Address);
}

int64_t IntegerOf(ValueRef value) {
    int64_t number = 0;
    // The bytes land at the start of a zeroed number, which makes them its low bytes on a
    // little-endian machine.
    std::memcpy(&number, value.Address, value.Type->Size);
    const size_t spare = 8 * (sizeof(number) - value.Type->Size);
    // Copies the sign bit into the unused upper bytes. An int8_t of -1 is loaded as 255; spare is
    // 56, and shifting left and then right by 56 gives -1 again.
    return value.Type->Unsigned ? number : number << spare >> spare;
}

// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Shortest(float number) {
    char digits[32];
    double widened = number;
    // Widening 0.1f directly gives 0.10000000149011612. Printed as a float it is "0.1", which is
    // then read as the nearest double.
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    return widened;
}

// Kinds not listed, such as texts, lists and records, are never zero, so OmitZeros still writes
// them when they are empty.
bool IsZero(ValueRef value) {
    switch (value.Type->Kind) {
        case ValueKind::Bool: return !As<bool>(value);
        case ValueKind::Integer: return IntegerOf(value) == 0;
        case ValueKind::Double: return As<double>(value) == 0;
        case ValueKind::Float:
        case ValueKind::Floats:
        case ValueKind::Rotation:
        case ValueKind::Colour:
            return std::ranges::all_of(std::span(&As<float>(value), value.Type->Size / sizeof(float)),
                                       [](float part) { return part == 0; });
        default: return false;
    }
}

// Json members need text keys: a string is used as it is, an integer goes through EnumName
// whatever the style, and any other key becomes its own dumped JSON.
std::string KeyText(ValueRef key) {
    if (key.Type->Kind == ValueKind::Text) return As<std::string>(key);
    if (key.Type->Kind != ValueKind::Integer) return DumpJson(ValueWriter({}).Write(key));
    return EnumName(key.Type->Members ? key.Type->Members() : std::span<const Enumerator>(), IntegerOf(key));
}

}  // namespace

Json ValueWriter::Write(ValueRef value) {
    const ValueType& type = *value.Type;
    Json data;
    switch (type.Kind) {
        case ValueKind::Bool: return As<bool>(value);
        case ValueKind::Integer:
            if (_style.EnumNames && type.Members) return EnumName(type.Members(), IntegerOf(value));
            return IntegerOf(value);
        case ValueKind::Float: return Shortest(As<float>(value));
        case ValueKind::Double: return As<double>(value);
        case ValueKind::Text: return As<std::string>(value);
        case ValueKind::Floats:
        case ValueKind::Rotation:
        case ValueKind::Colour:
            data = Json::object();
            for (size_t i = 0; i < type.Size / sizeof(float); ++i) {
                const float part = (&As<float>(value))[i];
                // With OmitZeros a value of several parts keeps just those that are not zero, so
                // an all-zero one inside a list becomes an empty object.
                if (part != 0 || !_style.OmitZeros) data[type.Parts[i]] = Shortest(part);
            }
            return data;
        case ValueKind::Layers: return As<LayerMask>(value).Bits;
        case ValueKind::Reference: return As<AnyRef>(value) ? WriteReference(As<AnyRef>(value)) : Json();
        case ValueKind::Asset: return As<AnyAssetPtr>(value) ? WriteAsset(As<AnyAssetPtr>(value)) : Json();
        case ValueKind::AssetKey: return As<AssetReference>(value).Key;
        case ValueKind::Record: return WriteFields(type.Record(), value.Address);
        case ValueKind::Optional:
            // An empty optional becomes null, which WriteFields drops under OmitNulls but a list
            // keeps, so that the other elements hold their positions.
            return type.Count(value.Address) ? Write({type.At(value.Address, 0), type.Element}) : Json();
        case ValueKind::Shared: return WriteShared(value);
        case ValueKind::List:
            data = Json::array();
            for (size_t i = 0; i < type.Count(value.Address); ++i) {
                data.push_back(Write({type.At(value.Address, i), type.Element}));
            }
            return data;
        case ValueKind::Map:
            data = Json::object();
            for (size_t i = 0; i < type.Count(value.Address); ++i) {
                // Keys with the same text share one member, and the later value replaces the
                // earlier.
                data[KeyText({type.KeyAt(value.Address, i), type.Key})] =
                    Write({type.At(value.Address, i), type.Element});
            }
            return data;
        case ValueKind::Custom: type.WriteCustom(value.Address, data); return data;
    }
    return data;
}

Json ValueWriter::WriteFields(const TypeInfo& type, void* record) {
    Json data = Json::object();
    // Pushed before the fields are written, so that a shared field that leads back here finds its
    // owner.
    _open.push_back(record);
    for (const FieldInfo& field : type.Fields) {
        const ValueRef value{static_cast<char*>(record) + field.Offset, field.Type};
        if (_style.OmitZeros && IsZero(value)) continue;
        Json member = Write(value);
        if (!member.is_null() || !_style.OmitNulls) data[std::string(field.Name)] = std::move(member);
    }
    // Only enclosing records stay listed: one shared by two sibling fields is written in full both
    // times.
    _open.pop_back();
    return data;
}

Json ValueWriter::WriteReference(const AnyRef& reference) {
    return reference.GetObject()->GetTypeInfo().Name;
}

Json ValueWriter::WriteAsset(const AnyAssetPtr& asset) {
    return asset.GetAsset()->AssetName();
}

Json ValueWriter::WriteShared(ValueRef value) {
    if (value.Type->Count(value.Address) == 0) return {};
    const TypeInfo& base = value.Type->Record();
    const TypeInfo* const type = TypeInfo::Find(value.Type->DynamicType(value.Address));
    Check(type, "A shared record has no field list");

    // At gives the address of the base part, while WriteFields needs that of the whole record.
    // With the base 16 bytes in, 0x1010 becomes 0x1000, the form in which _open holds it.
    void* const record = static_cast<char*>(value.Type->At(value.Address, 0)) - type->OffsetOf(base);
    if (std::ranges::find(_open, record) != _open.end()) return {};
    Json data = WriteFields(*type, record);
    // The name is needed only where the declared type does not already tell which record this is.
    if (type != &base && !base.SavedTypeName) data["type"] = type->Name;
    return data;
}

}  // namespace platform
