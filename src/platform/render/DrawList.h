#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/Color.h"

namespace platform {

class Texture;

/// A corner of a flat shape, in world space.
struct DrawVertex {
    Vec3 Position;
    Vec2 Uv;
    Color Tint;
};

/// Corners in order round the edge.
using DrawQuad = std::array<DrawVertex, 4>;

/// How a glyph's distance field is read. Distances are in the field's own values: 0.5 is the edge, more is inside.
struct GlyphStyle {
    Color OutlineColor = Color::Clear();
    /// How far the outline reaches outwards, up to about 0.45.
    float OutlineWidth = 0;
    /// Moves the edge outwards.
    float Dilation = 0;
    /// Blurs the outer edge, for a shadow.
    float Softness = 0;
};

/// Flat shapes to be drawn in the order they are added. Neighbours that share a texture become one draw.
class DrawList {
public:
    /// How what is added from now on is drawn.
    struct Style {
        bool Additive = false;
        /// Follows the bend and the fog of an outdoor camera.
        bool InWorld = false;
        /// Takes the tint of an outdoor camera's sky.
        bool InSky = false;

        bool operator==(const Style&) const = default;
    };
    enum class Stencil : uint8_t { Ignore, Equal, Raise, Lower, MarkSprites, InsideSprites, OutsideSprites };

    /// The quad that shows `uv` over `rect`, which lies in the xy plane of `transform`.
    static DrawQuad Quad(const Mat4& transform, Rect rect, Rect uv, Color tint);

    /// A null texture is plain white.
    void AddQuad(Texture* texture, const DrawQuad& quad);
    void AddTriangles(Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices);
    void AddGlyph(Texture* distanceField, const DrawQuad& quad, const GlyphStyle& style);

    /// Until the matching pop, shows only what lies in the screen rectangle between two opposite corners.
    void PushClip(Vec3 corner, Vec3 opposite);
    void PopClip();
    /// What is added between `BeginMask` and `EndMask` is not seen; until `PopMask`, all else shows only where it was
    /// at least half opaque. Masks nest.
    void BeginMask();
    void EndMask();
    void PopMask();

    void SetStyle(Style style) { _state.Look = style; }
    void SetStencil(Stencil stencil) { _state.Masking = stencil; }

    // For the renderer.

    struct PackedVertex {
        Vec3 Position;
        Vec2 Uv;
        std::array<uint8_t, 4> Tint;
        std::array<uint8_t, 4> Outline;
        std::array<uint8_t, 4> Field;
    };
    struct State {
        Texture* Picture = nullptr;
        bool Glyphs = false;
        Style Look;
        Stencil Masking = Stencil::Ignore;
        int MaskDepth = 0;
        /// In the viewport, 0..1.
        Rect Clip = kWholeScreen;

        bool operator==(const State&) const = default;
    };
    struct Batch {
        State How;
        uint32_t FirstIndex = 0;
        uint32_t IndexCount = 0;
    };

    void Reset(const Mat4& viewProjection);
    /// Starts the shapes of another owner, with the default style; returns the number of its first batch.
    size_t BeginSection();
    std::span<const PackedVertex> Vertices() const { return _vertices; }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void Append(Texture* texture, std::span<const DrawVertex> vertices, std::span<const uint32_t> indices,
                const GlyphStyle* glyph);

    Mat4 _viewProjection;
    State _state;
    size_t _sectionStart = 0;
    std::vector<PackedVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::vector<Rect> _outerClips;
    /// For each open mask, its first batch and the one after its last.
    std::vector<std::pair<size_t, size_t>> _masks;
};

}  // namespace platform
