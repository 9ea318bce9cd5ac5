/*
 * Builds a program from its sources on first use and passes values to it. Use must come before
 * Set, because the values go to whichever program the device has in use. Failures to compile or
 * link are logged and not reported to the caller.
 */
#include "platform/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "platform/core/FrameNotes.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kMessageLength = 1024;

void AttachShader(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        char message[kMessageLength] = "";
        glGetShaderInfoLog(shader, kMessageLength, nullptr, message);
        Log::Error("A shader does not compile: {}", message);
    }
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

}  // namespace

// `kind` counts only in the call that builds, so an object must stay with one kind, as in
// Painter's array.
void Program::Use(ProgramKind kind) {
    if (!_program) {
        const FrameNotes::Scope note("build program", std::to_string(static_cast<int>(kind)));
        Build(SourceOf(kind));
    }
    glUseProgram(_program.Name());
}

void Program::Build(const ShaderSource& source) {
    _program = GpuObject(GpuObject::Kind::Program);
    _locations.clear();
    AttachShader(_program.Name(), GL_VERTEX_SHADER, source.Vertex);
    AttachShader(_program.Name(), GL_FRAGMENT_SHADER, source.Fragment);
    glLinkProgram(_program.Name());
    GLint linked = 0;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    // After a failure `_program` stays set, so later uses neither build nor log again.
    if (linked) return;
    char message[kMessageLength] = "";
    glGetProgramInfoLog(_program.Name(), kMessageLength, nullptr, message);
    Log::Error("A shader does not link: {}", message);
}

// The key is the pointer, not the text: a buffer reused for another name would get the old
// location. A name that the program lacks is kept as -1, which the device ignores when setting.
int Program::LocationOf(const char* name) {
    const auto [entry, added] = _locations.try_emplace(name);
    if (added) entry->second = glGetUniformLocation(_program.Name(), name);
    return entry->second;
}

void Program::Set(const char* name, Vec4 value) {
    glUniform4fv(LocationOf(name), 1, &value.x);
}

void Program::Set(const char* name, const Mat4& value) {
    glUniformMatrix4fv(LocationOf(name), 1, GL_FALSE, &value[0].x);
}

}  // namespace platform
