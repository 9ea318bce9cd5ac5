#pragma once

#include <span>

#include "platform/render/GpuObject.h"

namespace platform {

/// Where the shaders find their inputs.
enum Attribute : unsigned {
    kPosition = 0,
    kUv = 1,
    kColor = 2,
    kNormal = 3,
    kGlyphOutline = 3,
    kGlyphField = 4,
    kFirstInstanceVector = 4,
};

/// Binds `buffer` to `target` and fills it with `bytes` bytes from `data`.
void FillBuffer(unsigned target, const GpuObject& buffer, const void* data, size_t bytes, unsigned usage);

/// A buffer that each camera's picture fills anew. Its storage stays for as long as what it is given fits, so that a
/// frame does not take and free it again.
class StreamBuffer {
public:
    unsigned Name() const { return _buffer.Name(); }
    /// Binds it to `target` and puts `bytes` bytes from `data` at its start.
    void Fill(unsigned target, const void* data, size_t bytes);
    template <class Element>
    void Fill(unsigned target, std::span<const Element> elements) {
        Fill(target, elements.data(), elements.size_bytes());
    }

private:
    GpuObject _buffer;
    size_t _capacity = 0;
};

/// Feeds an attribute from the vertices that the bound buffer holds, `stride` bytes apart: `parts` floats, or four
/// bytes read as 0..1.
void FloatAttribute(unsigned attribute, int parts, size_t stride, size_t offset);
void ByteAttribute(unsigned attribute, size_t stride, size_t offset);

template <class Element>
void FillBuffer(unsigned target, const GpuObject& buffer, std::span<const Element> elements, unsigned usage) {
    FillBuffer(target, buffer, elements.data(), elements.size_bytes(), usage);
}

template <class Vertex>
void FloatAttribute(unsigned attribute, int parts, size_t offset) {
    FloatAttribute(attribute, parts, sizeof(Vertex), offset);
}

template <class Vertex>
void ByteAttribute(unsigned attribute, size_t offset) {
    ByteAttribute(attribute, sizeof(Vertex), offset);
}

}  // namespace platform
