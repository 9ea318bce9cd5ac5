/*
 * Turns the YAML text of a source into a tree of values that carry a place and a text or children,
 * and hands them out as checked texts, numbers or JSON. Parse loads the text and From walks the
 * nodes, calling ReadMembers for maps, which calls From again one level deeper. Scalars stay text
 * until a getter or ToJson reads them, so a wrong one is found only then, and Fail throws it as a
 * Problem with its own place.
 */
#include "bake/core/Value.h"

#include <yaml-cpp/yaml.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "bake/core/Sources.h"

namespace bake {
namespace {

// An alias may point at the very node that holds it.
constexpr int kMaxDepth = 100;

// The whole text must be the number: "12px" gives nothing because reading stops at the "p", and so
// does "1.5" when T is int. A number too large for T gives nothing either.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    // Without this, the words "inf" and "nan" would pass for numbers.
    if (text.find_first_of("0123456789") == std::string::npos) return {};
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end) return {};
    return number;
}

Place PlaceOf(const YAML::Mark& mark, const Place& start) {
    return {start.file, start.line + std::max(0, mark.line)};
}

}  // namespace

// The added blanks make whole words match, also at both ends: "cell" is not found in "cells size".
bool HasWord(std::string_view words, std::string_view word) {
    return (" " + std::string(words) + " ").find(" " + std::string(word) + " ") != std::string::npos;
}

Value Value::Parse(const Source& source) {
    try {
        return From(YAML::Load(source.text), source.place, 0);
    } catch (const YAML::Exception& error) {
        throw Problem(PlaceOf(error.mark, source.place), error.msg);
    }
}

Value Value::From(const YAML::Node& node, const Place& start, int depth) {
    Value value;
    // The place comes first, since the depth check below already reports it. That check must run
    // before the recursion, or a node that holds itself would never end.
    value._place = PlaceOf(node.Mark(), start);
    if (depth > kMaxDepth) value.Fail("nested too deeply");
    if (node.IsScalar()) {
        // yaml-cpp tags scalars that are not plain with "!", which lets ToJson keep a quoted "5"
        // as text.
        value._kind = node.Tag() == "!" ? Kind::Quoted : Kind::Plain;
        value._text = node.Scalar();
    } else if (node.IsSequence()) {
        value._kind = Kind::List;
        for (const YAML::Node& item : node) value._items.push_back(From(item, start, depth + 1));
    } else if (node.IsMap()) {
        value._kind = Kind::Map;
        value.ReadMembers(node, start, depth);
    } else {
        value._kind = Kind::Null;
    }
    return value;
}

void Value::ReadMembers(const YAML::Node& node, const Place& start, int depth) {
    // Some fields of records have a leading underscore too.
    const bool isRecord = depth == 0 && node["type"];
    std::vector<Value> merged;
    for (const auto& pair : node) {
        Value member = From(pair.second, start, depth + 1);
        member._name = pair.first.Scalar();
        // The member now stands where its key does, which may be a line or more above its value.
        member._place = PlaceOf(pair.first.Mark(), start);
        if ((*this)[member._name]) member.Fail("'" + member._name + "' is given twice");
        if (member._name == "<<") {
            // Members merged in wait until the map's own are read, wherever "<<" stands. From {<<:
            // {a: 1, b: 2}, b: 3} come b = 3 and then a = 1.
            merged.insert(merged.end(), member._items.begin(), member._items.end());
        } else if (depth > 0 || !member._name.starts_with('_') || (isRecord && !pair.second.IsMap())) {
            _items.push_back(std::move(member));
        }
    }
    for (Value& member : merged) {
        // The map's own member wins over a merged one, and of two merged ones the first wins.
        if (!(*this)[member._name]) _items.push_back(std::move(member));
    }
}

// The shared absent value lets lookups be chained, as a member of an absent value is absent too.
// Other references point into this value's items and last only as long as they do.
const Value& Value::operator[](std::string_view name) const {
    static const Value absent;
    for (const Value& item : _items) {
        if (item._name == name) return item;
    }
    return absent;
}

const Value& Value::Required(std::string_view name) const {
    const Value& member = (*this)[name];
    // Reported at the map, since an absent member has no place of its own. A key with an empty
    // value counts as present.
    if (!member) Fail("'" + std::string(name) + "' is missing");
    return member;
}

const std::vector<Value>& Value::Items() const {
    // Null passes and has no items, so a key with nothing after it reads like an empty list.
    if (_kind == Kind::Plain || _kind == Kind::Quoted) Fail("expected a list or a map, not '" + _text + "'");
    return _items;
}

const std::string& Value::Text() const {
    if (_kind != Kind::Plain && _kind != Kind::Quoted) Fail("expected a single value");
    return _text;
}

float Value::Number() const {
    const auto number = ParseNumber<float>(Text());
    if (!number) Fail("expected a number, not '" + _text + "'");
    return *number;
}

std::vector<float> Value::Numbers() const {
    if (!IsList()) return {Number()};
    std::vector<float> numbers;
    for (const Value& item : _items) numbers.push_back(item.Number());
    return numbers;
}

int Value::WholeOr(int fallback, int least, int most) const {
    // The fallback is not held against the range, so it may lie outside to mean "not given". Both
    // ends of the range are allowed.
    if (!*this) return fallback;
    const auto number = ParseNumber<int>(Text());
    if (!number || *number < least || *number > most) {
        Fail("expected a whole number from " + std::to_string(least) + " to " + std::to_string(most));
    }
    return *number;
}

Json Value::ToJson() const {
    if (IsList()) {
        Json list = Json::array();
        for (const Value& item : _items) list.push_back(item.ToJson());
        return list;
    }
    if (IsMap()) {
        Json map = Json::object();
        for (const Value& member : _items) map[member._name] = member.ToJson();
        return map;
    }
    if (_kind == Kind::Quoted) return _text;
    if (_kind != Kind::Plain) return nullptr;
    if (_text == "true" || _text == "false") return IsTrue();
    // Whole numbers are tried first, so that 5 does not become 5.0. "1e3" stops at the "e" and is
    // read as a double below, as is a whole number too large for 64 bits.
    if (const auto whole = ParseNumber<int64_t>(_text)) return *whole;
    if (const auto number = ParseNumber<double>(_text)) return *number;
    return _text;
}

void Value::AllowOnly(std::string_view names) const {
    if (!IsMap()) Fail("expected a map");
    for (const Value& member : _items) {
        if (!HasWord(names, member._name)) member.Fail("unknown key '" + member._name + "'");
    }
}

void Value::Fail(const std::string& message) const {
    throw Problem(_place, message);
}

}  // namespace bake
