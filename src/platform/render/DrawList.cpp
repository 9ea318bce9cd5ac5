/*
 * Gathers quads, triangles and glyphs into shared vertex and index lists, cut into batches where
 * the drawing state changes. Style, clip and mask calls alter the current state, and Append
 * compares it with the last batch's. Reset has to come before any clip, since it supplies the
 * matrix that clips are projected with.
 */
#include "platform/render/DrawList.h"

namespace platform {
namespace {

// Splits a quad along the diagonal from corner 0 to corner 2, which works only while corners run
// round the edge.
constexpr std::array<uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

uint8_t ToByte(float share) { return static_cast<uint8_t>(Clamp01(share) * 255 + 0.5f); }

std::array<uint8_t, 4> Pack(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

}  // namespace

DrawQuad DrawList::Quad(const Mat4& transform, Rect rect, Rect uv, Color tint) {
    const auto corner = [&](Vec2 at) {
        return DrawVertex{transform * Vec4(rect.Min() + rect.Size() * at, 0, 1), uv.Min() + uv.Size() * at, tint};
    };
    return {corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})};
}

void DrawList::AddQuad(Texture* texture, const DrawQuad& quad) { Append(texture, quad, kQuadIndices, nullptr); }

void DrawList::AddTriangles(Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices) {
    Append(texture, vertices, indices, nullptr);
}

void DrawList::AddGlyph(Texture* distanceField, const DrawQuad& quad, const GlyphStyle& style) {
    Append(distanceField, quad, kQuadIndices, &style);
}

void DrawList::Append(Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                      const GlyphStyle* glyph) {
    _state.Picture = texture;
    _state.Glyphs = glyph != nullptr;
    // The first test forces a new batch at the start of a section or mask, even if the state is
    // the same, and keeps back() from being called on an empty list.
    if (_batches.size() == _sectionStart || _batches.back().How != _state) {
        _batches.push_back({_state, static_cast<uint32_t>(_indices.size()), 0});
    }
    _batches.back().IndexCount += indices.size();

    const auto first = static_cast<uint32_t>(_vertices.size());
    // Callers number their vertices from 0: the indices of a second quad become 4 to 7.
    for (const uint32_t index : indices) _indices.push_back(first + index);

    std::array<uint8_t, 4> outline{}, field{};
    if (glyph) {
        // Thresholds travel as bytes in the vertex, so glyphs of different styles can share a
        // batch. A dilation of 0.1 and an outline of 0.2 give 0.4 for the edge and 0.2 for the
        // outline's end, stored as 102 and 51.
        const float edge = 0.5f - glyph->Dilation;
        outline = Pack(glyph->OutlineWidth > 0 ? glyph->OutlineColor : Color::Clear());
        field = Pack({edge, edge - glyph->OutlineWidth, glyph->Softness, 0});
    }
    for (const DrawVertex& vertex : vertices) {
        _vertices.push_back({vertex.Position, vertex.Uv, Pack(vertex.Tint), outline, field});
    }
}

void DrawList::PushClip(Vec3 corner, Vec3 opposite) {
    const auto project = [&](Vec3 point) {
        const Vec4 clip = _viewProjection * Vec4(point, 1);
        return clip.w > 0 ? Vec2(clip) / clip.w / 2.0f + 0.5f : Vec2(0);
    };
    const Vec2 a = project(corner), b = project(opposite);
    const Rect outer = _outerClips.emplace_back(_state.Clip);
    // Clamping to the outer clip means a nested one can only shrink it: 0.5 to 0.9 inside 0.2 to
    // 0.6 leaves 0.5 to 0.6. If they don't meet, the result has no area.
    _state.Clip = Rect::FromCorners(glm::clamp(glm::min(a, b), outer.Min(), outer.Max()),
                                    glm::clamp(glm::max(a, b), outer.Min(), outer.Max()));
}

// Needs a matching PushClip in the same section, as BeginSection empties the stack.
void DrawList::PopClip() {
    _state.Clip = _outerClips.back();
    _outerClips.pop_back();
}

void DrawList::BeginMask() {
    // Keeps the mask's first shape out of any earlier batch, so that the recorded range covers
    // this mask's shapes alone.
    _sectionStart = _batches.size();
    _masks.emplace_back(_batches.size(), _batches.size());
    _state.Masking = Stencil::Raise;
}

void DrawList::EndMask() {
    _masks.back().second = _batches.size();
    _state.Masking = Stencil::Equal;
    ++_state.MaskDepth;
}

void DrawList::PopMask() {
    // Drawing the mask's shapes once more takes them out of the stencil again.
    for (size_t shape = _masks.back().first; shape < _masks.back().second; ++shape) {
        // A copy, because push_back may move the batches. It points at the same indices, so
        // erasing adds no vertices.
        Batch eraser = _batches[shape];
        eraser.How.Masking = Stencil::Lower;
        eraser.How.MaskDepth = _state.MaskDepth;
        _batches.push_back(eraser);
    }
    _masks.pop_back();
    --_state.MaskDepth;
    // Inside an outer mask, drawing goes on being tested, now against the lower depth.
    _state.Masking = _masks.empty() ? Stencil::Ignore : Stencil::Equal;
}

void DrawList::Reset(const Mat4& viewProjection) {
    _viewProjection = viewProjection;
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    BeginSection();
}

size_t DrawList::BeginSection() {
    // Clips and masks left open by the previous owner end here and don't affect the next.
    _state = {};
    _outerClips.clear();
    _masks.clear();
    return _sectionStart = _batches.size();
}

}  // namespace platform
