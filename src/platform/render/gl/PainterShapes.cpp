#include <GLES3/gl3.h>

#include "platform/render/gl/Attribute.h"
#include "platform/render/gl/Painter.h"

namespace platform {
namespace {

using Stencil = DrawList::Stencil;

/// Sprite masks own the stencil's top bit; the others count how many canvas masks cover a pixel.
constexpr GLuint kSpriteBit = 0x80;
constexpr GLuint kDepthBits = 0x7F;

bool WritesStencil(Stencil stencil) {
    return stencil == Stencil::Raise || stencil == Stencil::Lower || stencil == Stencil::MarkSprites;
}

void UseStencil(Stencil stencil, int depth) {
    if (stencil == Stencil::Ignore) return;
    const auto use = [](GLenum test, GLuint value, GLuint bits, GLenum change) {
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(test, value, bits);
        glStencilMask(bits);
        glStencilOp(GL_KEEP, change, change);
    };
    switch (stencil) {
        case Stencil::Raise: return use(GL_EQUAL, depth, kDepthBits, GL_INCR);
        case Stencil::Lower: return use(GL_EQUAL, depth, kDepthBits, GL_DECR);
        case Stencil::MarkSprites: return use(GL_ALWAYS, kSpriteBit, kSpriteBit, GL_REPLACE);
        case Stencil::InsideSprites: return use(GL_EQUAL, kSpriteBit, kSpriteBit, GL_KEEP);
        case Stencil::OutsideSprites: return use(GL_EQUAL, 0, kSpriteBit, GL_KEEP);
        default: return use(GL_EQUAL, depth, kDepthBits, GL_KEEP);
    }
}

ProgramKind ProgramFor(const DrawList::State& state) {
    if (WritesStencil(state.Masking)) return ProgramKind::MaskShape;
    if (state.Glyphs) return ProgramKind::Glyph;
    return state.Picture ? ProgramKind::Shape : ProgramKind::PlainShape;
}

}  // namespace

void Painter::UploadShapes() {
    using Vertex = DrawList::PackedVertex;
    if (!_shapeArray) _shapeArray = GpuObject(GpuObject::Kind::VertexArray);
    glBindVertexArray(_shapeArray.Name());
    _shapeVertices.Fill(GL_ARRAY_BUFFER, _queue.Shapes().Vertices());
    _shapeIndices.Fill(GL_ELEMENT_ARRAY_BUFFER, _queue.Shapes().Indices());
    FloatAttribute<Vertex>(kPosition, 3, offsetof(Vertex, Position));
    FloatAttribute<Vertex>(kUv, 2, offsetof(Vertex, Uv));
    ByteAttribute<Vertex>(kColor, offsetof(Vertex, Tint));
    ByteAttribute<Vertex>(kGlyphOutline, offsetof(Vertex, Outline));
    ByteAttribute<Vertex>(kGlyphField, offsetof(Vertex, Field));
}

void Painter::QueueBatch(const DrawList::Batch& batch) {
    if (batch.How.Masking == Stencil::MarkSprites && !_spritesMasked) return;
    if (batch.How == _waiting.How && batch.FirstIndex == _waiting.FirstIndex + _waiting.IndexCount) {
        _waiting.IndexCount += batch.IndexCount;
        return;
    }
    FlushBatch();
    _waiting = batch;
}

void Painter::FlushBatch() {
    const DrawList::Batch batch = std::exchange(_waiting, {});
    if (batch.IndexCount == 0) return;
    const DrawList::State& state = batch.How;
    // Its picture counts as drawn all the same, as if the opening clipped it away.
    if (OutsideOpening(batch)) {
        if (state.Picture) state.Picture->Upload(_perspective);
        return;
    }

    const Color tint = state.Look.InSky ? _skyTint : Color::White();
    Use(ProgramFor(state), state.Look.InWorld).Set("uTint", tint.WithAlpha(state.Look.Additive ? 0 : 1).ToVec4());
    BindTexture(state.Picture);
    // A mask changes only the stencil, and a shape that hides what is behind it need not read it: a software renderer
    // spares a pass over those pixels.
    const bool maskOnly = WritesStencil(state.Masking);
    if (maskOnly) glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    maskOnly || HidesBehind(batch) ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    UseStencil(state.Masking, state.MaskDepth);
    Scissor(state.Clip);

    glBindVertexArray(_shapeArray.Name());
    const auto note = _firstDraws.Note(_inUse, _bound, state.Picture);
    glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
    Count(batch.IndexCount / 3);
    if (maskOnly) glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_STENCIL_TEST);
    Scissor(kWholeScreen);
}

bool Painter::OutsideOpening(const DrawList::Batch& batch) const {
    if (Opening == kWholeScreen) return false;
    const auto [first, end] = TouchedPixels(Opening, _size);
    const glm::ivec2 clipFirst = glm::floor(batch.How.Clip.Min() * Vec2(_size));
    const glm::ivec2 clipEnd = glm::ceil(batch.How.Clip.Max() * Vec2(_size));
    if (glm::any(glm::greaterThanEqual(glm::max(first, clipFirst), glm::min(end, clipEnd)))) return true;
    // What an outdoor camera bends is not where its corners say.
    if (batch.How.Look.InWorld && _world != Vec4(0)) return false;

    const std::span<const DrawList::PackedVertex> vertices = _queue.Shapes().Vertices();
    const std::span<const uint32_t> indices = _queue.Shapes().Indices().subspan(batch.FirstIndex, batch.IndexCount);
    Vec2 min(std::numeric_limits<float>::max()), max(std::numeric_limits<float>::lowest());
    for (const uint32_t index : indices) {
        const Vec4 clip = _queue.ViewProjection() * Vec4(vertices[index].Position, 1);
        // A corner behind the eye may reach anywhere across the screen.
        if (clip.w <= 0) return false;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(_size);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    // A pixel is covered where its middle lies inside; a pixel's margin leaves the rounding of the device out of it.
    return glm::any(glm::lessThan(max, Vec2(first) - 1.0f)) || glm::any(glm::greaterThan(min, Vec2(end) + 1.0f));
}

bool Painter::HidesBehind(const DrawList::Batch& batch) const {
    const DrawList::State& state = batch.How;
    // Only a plain colour is sure to be whole everywhere; fog thins what lies far out of doors.
    if (state.Picture || state.Glyphs || state.Look.Additive || (state.Look.InWorld && _world.w > 0)) return false;
    const std::span<const DrawList::PackedVertex> vertices = _queue.Shapes().Vertices();
    const std::span<const uint32_t> indices = _queue.Shapes().Indices().subspan(batch.FirstIndex, batch.IndexCount);
    return std::ranges::all_of(indices, [&](uint32_t index) { return vertices[index].Tint[3] == 255; });
}

}  // namespace platform
