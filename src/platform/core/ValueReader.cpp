/*
 * Fills C++ values in place from JSON, with each value's ValueType deciding the form that is
 * accepted. Read is the centre: it switches on the kind, and records, lists, maps, optionals and
 * shared records call back into it for what they hold. Wrong input does not stop the work: Refuse
 * sets _failed and reports the problem, the remaining data is still read, and values read earlier
 * stay changed. Nothing here clears _failed, so a reader that has failed once runs no further
 * AfterRead hooks.
 */
#include <charconv>
#include <cstring>

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/ValueCodec.h"

namespace platform {
namespace {

template <class T>
T& As(ValueRef value) {
    return *static_cast<T*>(value.Address);
}

const std::string& TextOf(const Json& data) {
    return data.get_ref<const std::string&>();
}

// A whole number, a member's name, or a list of flags. The keys of a map give numbers as text.
std::optional<int64_t> IntegerOf(const ValueType& type, const Json& data) {
    if (data.is_number_integer()) return data.get<int64_t>();
    if (data.is_number_float()) {
        const double number = data.get<double>();
        // The limit keeps the cast below inside int64_t, whose largest value is about 9.2e18. So
        // 3.0 gives 3, while 2.5 and 1e19 give nothing.
        if (number != std::floor(number) || std::abs(number) > 1e18) return std::nullopt;
        return static_cast<int64_t>(number);
    }
    if (data.is_array() && type.Members) {
        int64_t flags = 0;
        for (const Json& each : data) {
            const std::optional<int64_t> flag = IntegerOf(type, each);
            if (!flag) return std::nullopt;
            // Members with the values 1 and 4 give 5; an empty list gives 0, and one bad entry
            // spoils the whole list.
            flags |= *flag;
        }
        return flags;
    }
    if (!data.is_string()) return std::nullopt;

    const std::string& text = TextOf(data);
    for (const Enumerator& member : type.Members ? type.Members() : std::span<const Enumerator>()) {
        if (member.Name == text) return member.Value;
    }
    int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be the number: "12" gives 12, while "12a" and an empty text give
    // nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

bool Fits(const ValueType& type, int64_t number) {
    // Eight bytes hold every int64_t, and the shift below would be undefined for 64 bits. One byte
    // gives a span of 256: 0 to 255 unsigned, -128 to 127 signed.
    if (type.Size == sizeof(int64_t)) return true;
    const int64_t span = int64_t{1} << (8 * type.Size);
    return type.Unsigned ? number >= 0 && number < span : number >= -span / 2 && number < span / 2;
}

float FloatOf(const Json& number) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    return static_cast<float>(std::clamp(number.get<double>(), -kLargest, kLargest));
}

}  // namespace

void ValueReader::Read(ValueRef value, const Json& data) {
    const ValueType& type = *value.Type;
    if (data.is_null()) {
        // Null empties the two kinds that can hold nothing; a value of another kind keeps what it
        // had, such as the default from its constructor.
        if (type.Kind == ValueKind::Optional || type.Kind == ValueKind::Shared) type.Resize(value.Address, 0);
        return;
    }
    switch (type.Kind) {
        case ValueKind::Bool:
            if (!data.is_boolean()) return Refuse(data, "true or false");
            As<bool>(value) = data.get<bool>();
            return;
        case ValueKind::Integer: return ReadInteger(value, data);
        case ValueKind::Float:
            if (!data.is_number()) return Refuse(data, "a number");
            As<float>(value) = FloatOf(data);
            return;
        case ValueKind::Double:
            if (!data.is_number()) return Refuse(data, "a number");
            As<double>(value) = data.get<double>();
            return;
        case ValueKind::Text:
            if (!data.is_primitive()) return Refuse(data, "a text");
            As<std::string>(value) = data.is_string() ? TextOf(data) : DumpJson(data);
            return;
        case ValueKind::Floats:
        case ValueKind::Rotation:
        case ValueKind::Colour: return ReadFloats(value, data);
        case ValueKind::Layers: return ReadLayers(As<LayerMask>(value), data);
        case ValueKind::Reference: return ReadReference(As<AnyRef>(value), type.Target, data);
        case ValueKind::Asset: return ReadAsset(As<AnyAssetPtr>(value), type.Target, data);
        case ValueKind::AssetKey:
            if (!data.is_string()) return Refuse(data, "a key");
            As<AssetReference>(value).Key = TextOf(data);
            return NoteAssetKey(TextOf(data));
        case ValueKind::Record: return ReadFields(type.Record(), value.Address, data);
        case ValueKind::Optional:
            // Makes a fresh element first, so nothing of an earlier value shows through where the
            // data leaves out fields.
            type.Resize(value.Address, 1);
            return Read({type.At(value.Address, 0), type.Element}, data);
        case ValueKind::Shared: return ReadShared(value, data);
        case ValueKind::List:
            if (!data.is_array()) return Refuse(data, "a list");
            type.Resize(value.Address, data.size());
            for (size_t i = 0; i < data.size(); ++i) Read({type.At(value.Address, i), type.Element}, data[i]);
            return;
        case ValueKind::Map: return ReadMap(value, data);
        case ValueKind::Custom:
            if (!type.ReadCustom(value.Address, data)) Refuse(data, "another form");
            return;
    }
}

void ValueReader::ReadFields(const TypeInfo& type, void* record, const Json& data) {
    if (!data.is_object() && !data.is_null()) return Refuse(data, fmt::format("the fields of a {}", type.Name));
    for (auto member = data.begin(); member != data.end(); ++member) {
        const FieldInfo* field = type.FindField(member.key());
        if (!field) {
            NoteUnknownField(type, member.key());
            continue;
        }
        // Refuse names the innermost field, so the outer name is put back once a nested read
        // returns.
        const std::string_view outer = std::exchange(_field, field->Name);
        Read({static_cast<char*>(record) + field->Offset, field->Type}, *member);
        _field = outer;
    }
    // Nested records get their call before the record that holds them. A failure anywhere earlier
    // in this reader suppresses it, so the hook does not work on data known to be incomplete.
    if (type.AfterRead && !_failed) type.AfterRead(record);
}

void ValueReader::ReadReference(AnyRef&, std::string_view, const Json& data) {
    Refuse(data, "no value here");
}

void ValueReader::ReadAsset(AnyAssetPtr&, std::string_view, const Json& data) {
    Refuse(data, "no value here");
}

void ValueReader::Refuse(const Json& data, std::string_view expected) {
    constexpr size_t kLongestQuote = 60;
    _failed = true;
    NoteProblem(data.is_string() ? TextOf(data) : std::string(_field),
                fmt::format("{} takes {}, not {}", _field.empty() ? "it" : _field, expected,
                            DumpJson(data).substr(0, kLongestQuote)));
}

void ValueReader::ReadInteger(ValueRef value, const Json& data) {
    const std::optional<int64_t> number = IntegerOf(*value.Type, data);
    if (!number || !Fits(*value.Type, *number)) {
        return Refuse(data, value.Type->Members ? "a member of its enumeration" : "a whole number");
    }
    static_assert(std::endian::native == std::endian::little);
    // On a little-endian machine the low bytes come first, so copying Size bytes narrows the
    // number. Fits has already ruled out a loss such as 300 in one byte.
    std::memcpy(value.Address, &*number, value.Type->Size);
}

void ValueReader::ReadFloats(ValueRef value, const Json& data) {
    const ValueType& type = *value.Type;
    float* const parts = static_cast<float*>(value.Address);
    const size_t count = type.Size / sizeof(float);

    if (data.is_object()) {
        for (size_t i = 0; i < count; ++i) {
            const auto part = data.find(type.Parts[i]);
            // Saved records leave out the parts that are zero.
            parts[i] = 0;
            // With only "x" given as 2, (5, 6, 7) becomes (2, 0, 0). A null part stays zero, as
            // Read leaves its target alone.
            if (part != data.end()) Read(ValueOf(parts[i]), *part);
        }
        return;
    }
    if (type.Kind == ValueKind::Colour && data.is_string()) {
        const std::optional<Color> color = Color::Parse(TextOf(data));
        if (!color) return Refuse(data, "a colour");
        As<Color>(value) = *color;
        return;
    }
    if (type.Kind == ValueKind::Floats && data.is_number()) {
        std::fill_n(parts, count, FloatOf(data));
        return;
    }

    // Three numbers suit a rotation as Euler angles and a colour without alpha, whose alpha then
    // keeps its present value.
    const bool threeOfFour = type.Kind != ValueKind::Floats && data.size() == 3;
    if (!data.is_array() || (data.size() != count && !threeOfFour))
        return Refuse(data, fmt::format("{} numbers", count));
    for (size_t i = 0; i < data.size(); ++i) Read(ValueOf(parts[i]), data[i]);
    if (threeOfFour && type.Kind == ValueKind::Rotation) As<Quat>(value) = FromEuler({parts[0], parts[1], parts[2]});
}

void ValueReader::ReadLayers(LayerMask& mask, const Json& data) {
    if (data.is_number_integer()) {
        mask.Bits = static_cast<uint32_t>(data.get<int64_t>());
    } else if (data.is_string()) {
        mask = TextOf(data) == "Everything" ? LayerMask::Everything() : LayerMask::Of({TextOf(data)});
    } else if (data.is_array()) {
        mask = {};
        for (const Json& each : data) {
            LayerMask one;
            ReadLayers(one, each);
            mask = mask | one;
        }
    } else if (data.contains("except")) {
        ReadLayers(mask, data["except"]);
        mask = ~mask;
    } else {
        Refuse(data, "layers");
    }
}

void ValueReader::ReadShared(ValueRef value, const Json& data) {
    const TypeInfo& base = value.Type->Record();
    if (!data.is_object()) return Refuse(data, fmt::format("a {}", base.Name));

    const TypeInfo* type = &base;
    if (base.SavedTypeName) {
        type = TypeInfo::Find(base.SavedTypeName(data));
    } else if (!base.FindField("type") && data.contains("type") && data["type"].is_string()) {
        // A "type" member names the type only if the base has no field called that; without such a
        // member the base itself is made.
        type = TypeInfo::Find(TextOf(data["type"]));
    }
    // IsA must hold before OffsetOf is called below, which checks for it. An abstract type has no
    // Create, so an abstract base is refused unless the data names a derived type.
    if (!type || !type->Create || !type->IsA(base)) return Refuse(data, fmt::format("a kind of {}", base.Name));

    void* const record = type->Create();
    // The pointer owns the record before its fields are read, so an exception on the way does not
    // leak it. It gets the base part, while ReadFields needs the start of the full record, from
    // which the offsets count.
    value.Type->Adopt(value.Address, static_cast<char*>(record) + type->OffsetOf(base));
    ReadFields(*type, record, data);
}

void ValueReader::ReadMap(ValueRef value, const Json& data) {
    if (!data.is_object()) return Refuse(data, "a map");
    const ValueType& type = *value.Type;
    type.Resize(value.Address, data.size());
    size_t index = 0;
    for (auto member = data.begin(); member != data.end(); ++member, ++index) {
        // Keys are text in JSON. Wrapped as a value, "12" goes through IntegerOf for an integer
        // key, as does a member's name for an enumeration.
        Read({type.KeyAt(value.Address, index), type.Key}, Json(member.key()));
        Read({type.At(value.Address, index), type.Element}, *member);
    }
}

}  // namespace platform
