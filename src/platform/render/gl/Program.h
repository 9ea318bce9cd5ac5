#pragma once

#include <unordered_map>

#include "platform/core/Math.h"
#include "platform/render/GpuObject.h"
#include "platform/render/gl/Shaders.h"

namespace platform {

/// A pair of shaders on the device, built when it is first used.
class Program {
public:
    void Use(ProgramKind kind);

    // `name` must be a literal. A value that the program does not read is ignored.
    void Set(const char* name, Vec4 value);
    void Set(const char* name, const Mat4& value);

private:
    void Build(const ShaderSource& source);
    int LocationOf(const char* name);

    GpuObject _program;
    std::unordered_map<const char*, int> _locations;
};

}  // namespace platform
