/*
 * Creates, moves and deletes GL names, each stamped with the number of the device it was made on.
 * Once that device is gone the stamp no longer matches, so the object tests false and its
 * destructor makes no GL call.
 */
#include "platform/render/GpuObject.h"

#include <GLES3/gl3.h>

#include <utility>

namespace platform {
namespace {

/// Each device gets a new number; 0 while there is none.
int currentDevice = 0;
int devicesSoFar = 0;

}  // namespace

GpuObject::GpuObject(Kind kind) : _kind(kind), _device(currentDevice) {
    switch (kind) {
        case Kind::Texture: glGenTextures(1, &_name); break;
        case Kind::Buffer: glGenBuffers(1, &_name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &_name); break;
        case Kind::Program: _name = glCreateProgram(); break;
    }
}

// Starts empty and swaps, so the source is left with name 0 and deletes nothing.
GpuObject::GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }

GpuObject& GpuObject::operator=(GpuObject&& other) noexcept {
    // The old name goes to `other`, whose destructor deletes it.
    std::swap(_kind, other._kind);
    std::swap(_name, other._name);
    std::swap(_device, other._device);
    return *this;
}

GpuObject::~GpuObject() {
    if (!*this) return;
    switch (_kind) {
        case Kind::Texture: glDeleteTextures(1, &_name); break;
        case Kind::Buffer: glDeleteBuffers(1, &_name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &_name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &_name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &_name); break;
        case Kind::Program: glDeleteProgram(_name); break;
    }
}

GpuObject::operator bool() const { return _name != 0 && _device == currentDevice; }

// Numbers are not reused: the first device is 1, its loss gives 0, the next is 2. GL may hand out
// the same names again, and the number tells them apart.
void GpuObject::SetDevicePresent(bool present) { currentDevice = present ? ++devicesSoFar : 0; }

bool GpuObject::DevicePresent() { return currentDevice != 0; }

}  // namespace platform
