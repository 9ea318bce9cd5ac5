/*
 * Keeps a registry of described types and resolves dotted paths to the address and type of a value
 * inside an object. Static initialisers only queue describe functions; the first lookup runs them
 * and fills the tables by name and by type id, so a type queued later is not found. Path lookup
 * starts at the object's most derived type and steps through records, list items and float parts,
 * with an empty ValueRef for a miss.
 */
#include "platform/core/TypeInfo.h"

#include <charconv>
#include <typeindex>

#include "platform/core/Check.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Describe = const TypeInfo& (*)();

// Types are only queued while statics are initialised, and described when the first is looked up.
std::vector<Describe>& Queued() {
    static std::vector<Describe> queued;
    return queued;
}

struct Registry {
    std::unordered_map<std::string_view, const TypeInfo*> ByName;
    std::unordered_map<std::type_index, const TypeInfo*> ById;

    Registry() {
        for (const Describe describe : Queued()) {
            const TypeInfo& type = describe();
            if (type.Id) ById[*type.Id] = &type;
            // Plain records nested in different classes may share a name; objects are found by theirs.
            const bool isObject = type.IsA(Object::StaticTypeInfo());
            const TypeInfo*& named = ByName[type.Name];
            if (named && isObject && named->IsA(Object::StaticTypeInfo()))
                Log::Error("Two types are named {}", type.Name);
            // An object type replaces a plain record of that name, whichever came first; of two
            // plain records the first stays, and of two object types the later one.
            if (!named || isObject) named = &type;
        }
    }
};

const Registry& Types() {
    static const Registry registry;
    return registry;
}

ValueRef FieldOf(const TypeInfo& type, void* record, std::string_view name) {
    const FieldInfo* field = type.FindField(name);
    return field ? ValueRef{static_cast<char*>(record) + field->Offset, field->Type} : ValueRef{};
}

ValueRef PartOf(ValueRef value, std::string_view name) {
    const ValueType& type = *value.Type;
    if (type.Kind == ValueKind::Record) return FieldOf(type.Record(), value.Address, name);
    if (type.Kind == ValueKind::List) {
        // from_chars leaves this untouched when the text is no number, so the bound check below
        // rejects it.
        size_t index = SIZE_MAX;
        std::from_chars(name.begin(), name.end(), index);
        return index < type.Count(value.Address) ? ValueRef{type.At(value.Address, index), type.Element} : ValueRef{};
    }
    // Kinds without named parts, such as maps and optionals, have a null first entry and give the
    // empty result. Size limits the rest: 12 bytes give three parts, so "w" is not found.
    for (size_t i = 0; type.Parts[0] && i < type.Size / sizeof(float); ++i) {
        if (name == type.Parts[i]) return {static_cast<float*>(value.Address) + i, &ValueTypeOf<float>::kType};
    }
    return {};
}

}  // namespace

std::string EnumName(std::span<const Enumerator> members, int64_t value) {
    for (const Enumerator& member : members) {
        if (member.Value == value) return std::string(member.Name);
    }
    return std::to_string(value);
}

bool TypeInfo::Register(Describe describe) {
    Queued().push_back(describe);
    return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
    const auto found = Types().ByName.find(name);
    return found == Types().ByName.end() ? nullptr : found->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& id) {
    const auto found = Types().ById.find(id);
    return found == Types().ById.end() ? nullptr : found->second;
}

bool TypeInfo::IsA(const TypeInfo& base) const {
    return this == &base || (Base && Base->IsA(base));
}

bool TypeInfo::IsA(std::string_view baseName) const {
    return Name == baseName || (Base && Base->IsA(baseName));
}

const FieldInfo* TypeInfo::FindField(std::string_view name) const {
    const auto found = std::ranges::find(Fields, name, &FieldInfo::Name);
    return found == Fields.end() ? nullptr : &*found;
}

size_t TypeInfo::OffsetOf(const TypeInfo& base) const {
    if (this == &base) return 0;
    Check(Base, "The type does not derive from that base");
    return BaseOffset + Base->OffsetOf(base);
}

Object* TypeInfo::CreateObject() const {
    const size_t offset = OffsetOf(Object::StaticTypeInfo());
    return Create ? reinterpret_cast<Object*>(static_cast<char*>(Create()) + offset) : nullptr;
}

void TypeInfo::SetFields(std::initializer_list<FieldInfo> own) {
    if (Base) Fields = Base->Fields;
    // Inherited offsets count from the base part, so a field at 8 in a base that lies at 16
    // becomes 24 here. The offsets in `own` already count from this type and are appended
    // afterwards.
    for (FieldInfo& field : Fields) field.Offset += BaseOffset;
    Fields.insert(Fields.end(), own);
}

void* FieldsOf(Object& object) {
    // Undoes the shift that CreateObject adds, because field offsets count from the most derived
    // type and not from its Object part.
    return reinterpret_cast<char*>(&object) - object.GetTypeInfo().OffsetOf(Object::StaticTypeInfo());
}

// For "Levels.2.Price" the object's own fields give "Levels", then PartOf takes "2" and "Price".
// Without a dot, `dot` is npos and substr takes the whole rest.
ValueRef FindValue(Object& object, std::string_view path) {
    size_t dot = path.find('.');
    ValueRef value = FieldOf(object.GetTypeInfo(), FieldsOf(object), path.substr(0, dot));
    while (value && dot != path.npos) {
        path.remove_prefix(dot + 1);
        dot = path.find('.');
        value = PartOf(value, path.substr(0, dot));
    }
    return value;
}

}  // namespace platform
