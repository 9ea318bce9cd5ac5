#pragma once

#include <GLES3/gl3.h>

#include <span>

#include "platform/render/GpuObject.h"

namespace platform {

/// Where the shaders find their inputs.
enum Attribute : GLuint {
    kPosition = 0,
    kUv = 1,
    kColor = 2,
    kNormal = 3,
    kGlyphOutline = 3,
    kGlyphField = 4,
    kFirstInstanceVector = 4,
};

template <class Element>
void FillBuffer(GLenum target, const GpuObject& buffer, std::span<const Element> elements, GLenum usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, elements.size_bytes(), elements.data(), usage);
}

template <class Vertex>
void FloatAttribute(GLuint attribute, int parts, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, parts, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

template <class Vertex>
void ByteAttribute(GLuint attribute, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace platform
