#include "platform/render/gl/Painter.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_access.hpp>

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/gl/Attribute.h"

namespace platform {
namespace {

constexpr GLuint64 kLongestWaitNanoseconds = 1'000'000'000;

/// The sun stands above the viewer's left shoulder, whichever way the camera is turned.
const Vec3 kToSun = glm::normalize(Vec3(-0.42f, 0.74f, -0.52f));

/// Turns a point on the screen, from -1 to 1 across it and 1 deep, into the direction that it is seen in.
Mat4 ScreenToRay(const Camera& camera) {
    const Vec2 half = camera.Orthographic ? Vec2(0.5f) : camera.HalfExtentsAt(1);
    return Compose(Vec3(0), camera.GetNode().Rotation(), Vec3(half, 1));
}

bool IsMirrored(const Mat4& transform) {
    return glm::determinant(glm::mat3(transform)) < 0;
}

bool DrawTogether(const RenderQueue& queue, const RenderQueue::Item& a, const RenderQueue::Item& b) {
    return a.Solid.Shape == b.Solid.Shape && a.Solid.Look == b.Solid.Look && a.Solid.Backdrop == b.Solid.Backdrop &&
           IsMirrored(a.Solid.Transform) == IsMirrored(b.Solid.Transform) &&
           std::ranges::equal(queue.Runs(a), queue.Runs(b));
}

}  // namespace

Painter::Painter() {
    Bitmap white(1, 1);
    std::ranges::fill(white.Pixels, 255);
    _white.SetPixels(std::move(white));
}

void Painter::Clear(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Paint(const Camera* camera, glm::ivec2 size, bool background) {
    _size = size;
    Scissor(kWholeScreen);
    _perspective = camera && !camera->Orthographic;
    const bool sky = background && camera->Background == CameraBackground::Sky;
    const float fogUnderSky = sky ? FogShareUnderSky(glm::mat3(ScreenToRay(*camera))) : 0;
    // A pixel short of the rows that the sky leaves to the fog, for the rounding of the device.
    const float fogRows = std::round(fogUnderSky * size.y) - 1;
    _queue.Collect(camera, Opening, size, fogRows > 0 ? std::optional(fogRows / size.y * 2 - 1) : std::nullopt);
    ReadWorld(camera);
    if (background && camera->Background == CameraBackground::Solid) Clear(camera->BackgroundColor);
    // Where the sky would show nothing but the fog, clearing to the fog costs less than drawing the sky. The clear is
    // whole even where the sky is drawn over it: a software renderer clears a whole target for next to nothing, and a
    // part of one pixel by pixel, which costs as much as the sky's program there.
    if (sky) Clear(_fogColor.WithAlpha(1));

    // Flat shapes on their own need no depth, which spares a software renderer a pass over every pixel.
    const bool hasMeshes = !_queue.Opaque().empty() ||
                           std::ranges::any_of(_queue.Sorted(), [](const auto& item) { return item.Solid.Shape; });
    const auto batches = _queue.Shapes().Batches();
    // A sprite mask that masks no sprite is left out.
    _spritesMasked = std::ranges::any_of(batches, [](const DrawList::Batch& batch) {
        return batch.How.Masking == DrawList::Stencil::InsideSprites ||
               batch.How.Masking == DrawList::Stencil::OutsideSprites;
    });
    const bool hasMasks = std::ranges::any_of(batches, [this](const DrawList::Batch& batch) {
        return batch.How.Masking != DrawList::Stencil::Ignore &&
               (_spritesMasked || batch.How.Masking != DrawList::Stencil::MarkSprites);
    });
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    if (hasMeshes || hasMasks) glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    if (hasMeshes) glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    StartReadingPictures();
    Upload();

    size_t instance = 0;
    PaintItems(_queue.Opaque(), instance, false);
    if (sky) PaintSky(*camera, fogUnderSky);
    PaintItems(_queue.Sorted(), instance, true);
    glDisable(GL_DEPTH_TEST);
    for (const Material* pass : _queue.Passes()) Cover(*pass);
    glDisable(GL_SCISSOR_TEST);
}

void Painter::ReadWorld(const Camera* camera) {
    const ShaderValues& globals = ShaderValues::Global();
    const bool outdoors = camera && camera->Outdoors;
    _world = outdoors ? Vec4(Vec2(globals.GetVector("_Curve")), camera->FogStart, camera->FogEnd) : Vec4(0);
    _objectTint = outdoors ? globals.GetColor("_ObjectTint").WithAlpha(1) : Color::White();
    _skyTint = outdoors ? globals.GetColor("_SkyboxTint").WithAlpha(1) : Color::White();
    _fogColor = globals.GetColor("_FogColor") * _skyTint;

    const Vec3 right = Normalized(_queue.ViewRight() * Vec3(1, 0, 1));
    _light = Vec4(right * kToSun.x + kUp * kToSun.y + glm::cross(right, kUp) * kToSun.z, 0);
}

void Painter::StartReadingPictures() {
    for (const auto items : {_queue.Opaque(), _queue.Sorted(), _queue.Hidden()}) {
        for (const RenderQueue::Item& item : items) {
            if (!item.Solid.Look) continue;
            if (Texture* const texture = item.Solid.Look->ShownTexture()) texture->StartReading(_perspective);
        }
    }
    for (const DrawList::Batch& batch : _queue.Shapes().Batches()) {
        if (batch.How.Picture) batch.How.Picture->StartReading(_perspective);
    }
}

void Painter::Upload() {
    _instances.clear();
    _firstIndices.clear();
    _gathered.clear();
    for (const auto items : {_queue.Opaque(), _queue.Sorted()}) {
        for (size_t i = 0; i < items.size(); ++i) {
            const RenderQueue::Item& item = items[i];
            if (!item.Solid.Shape) continue;
            const Mat4& matrix = item.Solid.Transform;
            _instances.push_back(
                {{glm::row(matrix, 0), glm::row(matrix, 1), glm::row(matrix, 2)}, item.Solid.Tint.ToVec4()});
            // Copies drawn together share the first one's indices.
            const std::span<const TriangleRun> runs = _queue.Runs(item);
            if (runs.size() == 1) {
                _firstIndices.push_back(runs[0].First * 3);
            } else if (i > 0 && DrawTogether(_queue, items[i - 1], item)) {
                _firstIndices.push_back(_firstIndices.back());
            } else {
                _firstIndices.push_back(_gathered.size());
                const std::span<const uint32_t> indices = item.Solid.Shape->Indices();
                for (const TriangleRun& run : runs) {
                    _gathered.insert(_gathered.end(), indices.begin() + run.First * 3,
                                     indices.begin() + (run.First + run.Count) * 3);
                }
            }
        }
    }
    _instanceBuffer.Fill<Instance>(GL_ARRAY_BUFFER, _instances);
    // Not through the element target, which belongs to whichever vertex array is bound.
    _gatheredIndices.Fill<uint32_t>(GL_COPY_WRITE_BUFFER, _gathered);
    UploadShapes();
}

void Painter::PaintItems(std::span<const RenderQueue::Item> items, size_t& instance, bool blended) {
    for (size_t i = 0; i < items.size();) {
        const RenderQueue::Item& item = items[i];
        size_t count = 1;
        if (item.Solid.Shape) {
            while (i + count < items.size() && DrawTogether(_queue, item, items[i + count])) ++count;
            FlushBatch();
            PaintMeshes(item, instance, count, blended);
            instance += count;
        }
        for (size_t batch = item.FirstBatch; batch < item.EndBatch; ++batch)
            QueueBatch(_queue.Shapes().Batches()[batch]);
        i += count;
    }
    FlushBatch();
}

void Painter::PaintSky(const Camera& camera, float fog) {
    const ShaderValues& globals = ShaderValues::Global();
    Program& program = Use(ProgramKind::Sky, false);
    program.Set("uScreenToRay", ScreenToRay(camera));
    program.Set("uFog", _fogColor.ToVec4());
    program.Set("uLow", (globals.GetColor("_BottomColor") * _skyTint).ToVec4());
    program.Set("uHigh", (globals.GetColor("_TopColor") * _skyTint).ToVec4());
    glDisable(GL_BLEND);
    Scissor({0, fog, 1, 1 - fog});
    PaintScreenTriangle();
    Scissor(kWholeScreen);
}

void Painter::Cover(const Material& material) {
    float opacity = material.Tint.a;
    if (material.Shader == ShaderKind::Flash) opacity *= Clamp01(ShaderValues::Global().GetFloat("_ScreenFlashAmount"));
    const float hides = material.Blend == BlendMode::Additive ? 0 : 1;
    if (opacity > 0) PaintCover(material.ShownTexture(), material.Tint.WithAlpha(hides).ToVec4() * opacity);
}

void Painter::Cover(Texture& picture, glm::ivec2 size) {
    _size = size;
    Scissor(kWholeScreen);
    PaintCover(&picture, Vec4(1));
    glDisable(GL_SCISSOR_TEST);
}

void Painter::Copy(Texture& picture) {
    Use(ProgramKind::Copy, false);
    BindTexture(&picture);
    glDisable(GL_BLEND);
    PaintScreenTriangle();
}

void Painter::PaintCover(Texture* picture, Vec4 tint) {
    Use(ProgramKind::Cover, false).Set("uTint", tint);
    BindTexture(picture);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    PaintScreenTriangle();
}

void Painter::PaintScreenTriangle() {
    if (!_emptyArray) _emptyArray = GpuObject(GpuObject::Kind::VertexArray);
    glBindVertexArray(_emptyArray.Name());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    const auto note = _firstDraws.Note(_inUse, _bound, _bound);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Count(1);
}

void Painter::Scissor(Rect part) const {
    if (part == kWholeScreen && Opening == kWholeScreen) return glDisable(GL_SCISSOR_TEST);
    // The opening keeps every pixel that it touches.
    const Vec2 size(_size);
    const auto [first, end] = TouchedPixels(Opening, _size);
    const glm::ivec2 min = glm::max(glm::ivec2(glm::round(part.Min() * size)), first);
    const glm::ivec2 max = glm::min(glm::ivec2(glm::round(part.Max() * size)), end);
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, std::max(max.x - min.x, 0), std::max(max.y - min.y, 0));
}

Program& Painter::Use(ProgramKind kind, bool inWorld) {
    Program& program = _programs[static_cast<size_t>(kind)];
    program.Use(kind);
    _inUse = kind;
    _bound = nullptr;
    program.Set("uViewProjection", _queue.ViewProjection());
    program.Set("uEye", Vec4(_queue.ViewPosition(), 1));
    program.Set("uWorld", inWorld ? _world : Vec4(0));
    return program;
}

void Painter::BindTexture(Texture* texture) {
    Texture& bound = texture ? *texture : _white;
    _bound = &bound;
    glBindTexture(GL_TEXTURE_2D, bound.Upload(_perspective));
}

void Painter::Count(int triangles) {
    ++Stats.DrawCalls;
    Stats.Triangles += triangles;
    if (TrianglesPerFlush > 0 && (_trianglesUnflushed += triangles) >= TrianglesPerFlush) HandOver();
}

void Painter::HandOver() {
    _trianglesUnflushed = 0;
    // Each part that waits to be shaded holds memory of its own, tens of megabytes if parts pile up behind a slow
    // frame; so while two wait, the next is not handed over before the older is done.
    if (const auto oldest = static_cast<GLsync>(_handedOver.front())) {
        glClientWaitSync(oldest, 0, kLongestWaitNanoseconds);
        glDeleteSync(oldest);
    }
    std::shift_left(_handedOver.begin(), _handedOver.end(), 1);
    _handedOver.back() = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

}  // namespace platform
