#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bake {

/// A running FNV-1a hash of everything that a baked file depends on.
class Hash {
public:
    Hash& Add(std::string_view bytes) {
        for (const unsigned char byte : bytes) Mix(byte);
        Mix(bytes.size());
        return *this;
    }
    Hash& Add(const Hash& other) {
        Mix(other._value);
        Mix(other._value >> 32);
        return *this;
    }
    std::string Text() const { return std::to_string(_value); }

private:
    static constexpr uint64_t kPrime = 1099511628211ull;

    void Mix(uint64_t value) { _value = (_value ^ value) * kPrime; }

    uint64_t _value = 14695981039346656037ull;
};

}  // namespace bake
