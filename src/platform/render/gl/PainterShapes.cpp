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

    const Color tint = state.Look.InSky ? _skyTint : Color::White();
    Use(ProgramFor(state), state.Look.InWorld).Set("uTint", tint.WithAlpha(state.Look.Additive ? 0 : 1).ToVec4());
    BindTexture(state.Picture);
    glEnable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    UseStencil(state.Masking, state.MaskDepth);
    Scissor(state.Clip);

    glBindVertexArray(_shapeArray.Name());
    glDrawElements(GL_TRIANGLES, batch.IndexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.FirstIndex * sizeof(uint32_t)));
    Count(batch.IndexCount / 3);
    glDisable(GL_STENCIL_TEST);
    Scissor(kWholeScreen);
}

}  // namespace platform
