#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "bake/core/Problem.h"

namespace YAML {
class Node;
}

namespace bake {

struct Source;
using Json = nlohmann::ordered_json;

/// A piece of a parsed YAML document that knows its place, so that a wrong value is reported where it stands.
class Value {
public:
    static Value Parse(const Source& source);

    /// False for a member that is not there.
    explicit operator bool() const { return _kind != Kind::Absent; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }
    /// Its key, when it is a member of a map.
    const std::string& Name() const { return _name; }
    const Place& Where() const { return _place; }

    const Value& operator[](std::string_view name) const;
    const Value& Required(std::string_view name) const;
    /// A list's items or a map's members; none when absent.
    const std::vector<Value>& Items() const;

    const std::string& Text() const;
    float Number() const;
    std::vector<float> Numbers() const;
    std::string TextOr(const std::string& fallback) const { return *this ? Text() : fallback; }
    float NumberOr(float fallback) const { return *this ? Number() : fallback; }
    int WholeOr(int fallback, int least, int most) const;
    bool IsTrue() const { return _text == "true"; }
    Json ToJson() const;

    /// Fails on a member whose name is none of these words.
    void AllowOnly(std::string_view names) const;
    [[noreturn]] void Fail(const std::string& message) const;

private:
    enum class Kind { Absent, Null, Plain, Quoted, List, Map };

    static Value From(const YAML::Node& node, const Place& start, int depth);
    void ReadMembers(const YAML::Node& node, const Place& start, int depth);

    Kind _kind = Kind::Absent;
    std::string _name;
    std::string _text;
    std::vector<Value> _items;
    Place _place;
};

/// Whether a list of words with blanks between them holds that word.
bool HasWord(std::string_view words, std::string_view word);

}  // namespace bake
