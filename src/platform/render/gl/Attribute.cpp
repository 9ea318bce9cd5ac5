/*
 * Puts vertex data into device buffers and points shader inputs at it. The attribute calls take
 * their data from the buffer bound to GL_ARRAY_BUFFER at that moment, so bind or fill it first.
 */
#include "platform/render/gl/Attribute.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace platform {

void FillBuffer(unsigned target, const GpuObject& buffer, const void* data, size_t bytes, unsigned usage) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(bytes), data, usage);
}

void StreamBuffer::Fill(unsigned target, const void* data, size_t bytes) {
    if (!_buffer) {
        _buffer = GpuObject(GpuObject::Kind::Buffer);
        // A new buffer has no storage, so zero forces the allocation below.
        _capacity = 0;
    }
    glBindBuffer(target, _buffer.Name());
    if (bytes > _capacity) {
        // At least doubles: from 100 bytes, a request for 120 gives 200, one for 500 gives 500.
        _capacity = std::max(bytes, _capacity * 2);
        glBufferData(target, static_cast<GLsizeiptr>(_capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

void FloatAttribute(unsigned attribute, int parts, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, parts, GL_FLOAT, GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Scales each byte by 1/255, so 51 arrives as 0.2.
void ByteAttribute(unsigned attribute, size_t stride, size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, 4, GL_UNSIGNED_BYTE, GL_TRUE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace platform
