#include "platform/render/RenderTexture.h"

#include <GLES3/gl31.h>

#include "platform/render/gl/Program.h"

namespace platform {
namespace {

GpuObject AttachRenderbuffer(GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
    GpuObject buffer(GpuObject::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

/// Whether the device can read the samples of a picture in a program (OpenGL ES 3.1).
bool ReadsSamples() {
    GLint major = 0, minor = 0, samples = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &major);
    glGetIntegerv(GL_MINOR_VERSION, &minor);
    if (major * 10 + minor < 31) return false;
    glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &samples);
    return samples >= kSamplesPerPixel;
}

GpuObject AttachSampledTexture(glm::ivec2 size) {
    GpuObject texture(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture.Name());
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, kSamplesPerPixel, GL_RGBA8, size.x, size.y, GL_TRUE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D_MULTISAMPLE, texture.Name(), 0);
    return texture;
}

/// Resolves the samples of one picture into another of the same size. Where the device can read them, a program
/// averages them: a software renderer builds the program behind a copy anew in every run, which held the first frame
/// up for a tenth of a second, while it keeps those of our own shaders from one run to the next.
void Resolve(unsigned from, const GpuObject& sampledTexture, unsigned to, glm::ivec2 size) {
    glDisable(GL_SCISSOR_TEST);
    if (!sampledTexture) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        return;
    }
    static Program program;
    static GpuObject emptyArray;
    if (!emptyArray) emptyArray = GpuObject(GpuObject::Kind::VertexArray);
    glBindFramebuffer(GL_FRAMEBUFFER, to);
    glViewport(0, 0, size.x, size.y);
    program.Use(ProgramKind::Resolve);
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, sampledTexture.Name());
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(emptyArray.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, bool smoothEdges) : _smoothEdges(smoothEdges) {
    _size = {std::max(width, 1), std::max(height, 1)};
}

void RenderTexture::Allocate(bool blank) {
    if (_gpu) return;
    _gpu = GpuObject(GpuObject::Kind::Texture);
    glBindTexture(GL_TEXTURE_2D, _gpu.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (!blank) return;
    const Bitmap pixels(_size.x, _size.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

unsigned RenderTexture::Upload(bool /*inPerspective*/) {
    Allocate();
    return _gpu.Name();
}

void RenderTexture::Fill(Bitmap pixels) {
    if (!GpuObject::DevicePresent() || glm::ivec2(pixels.Width, pixels.Height) != _size) return;
    pixels.FlipRows();
    glBindTexture(GL_TEXTURE_2D, Upload());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
}

void RenderTexture::BindPicture() {
    const bool fresh = !_framebuffer;
    if (fresh) _framebuffer = GpuObject(GpuObject::Kind::Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Name());
    if (fresh) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Upload(), 0);
}

Bitmap RenderTexture::ReadPixels() {
    Bitmap pixels(_size.x, _size.y);
    if (GpuObject::DevicePresent()) {
        BindPicture();
        glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.Pixels.data());
        pixels.FlipRows();
    }
    for (size_t alpha = 3; alpha < pixels.Pixels.size(); alpha += 4) pixels.Pixels[alpha] = 255;
    return pixels;
}

void RenderTexture::BeginDrawing() {
    // The samples are resolved over every pixel before anything can read the picture, which so needs no blank first.
    if (_smoothEdges) Allocate(false);
    BindPicture();
    if (_smoothEdges) {
        if (!_sampledFramebuffer) _sampledFramebuffer = GpuObject(GpuObject::Kind::Framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _sampledFramebuffer.Name());
        if (!_sampledColor && !_sampledTexture) {
            if (ReadsSamples()) {
                _sampledTexture = AttachSampledTexture(_size);
            } else {
                _sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, kSamplesPerPixel, _size);
            }
        }
    }
    if (!_depth) {
        _depth = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8,
                                    _smoothEdges ? kSamplesPerPixel : 0, _size);
    }
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTexture::EndDrawing() {
    if (_smoothEdges) Resolve(_sampledFramebuffer.Name(), _sampledTexture, _framebuffer.Name(), _size);
}

}  // namespace platform
