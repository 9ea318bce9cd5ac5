#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TypeInfo.h"
#include "platform/render/GpuObject.h"

namespace platform {

struct MeshVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    /// Under an opaque material, the less alpha, the more the vertex shines by itself.
    std::array<uint8_t, 4> Rgba{255, 255, 255, 255};
};

/// A run of a mesh's triangles, in their order, and the box around them.
struct MeshPart {
    uint32_t FirstTriangle = 0;
    uint32_t TriangleCount = 0;
    Bounds Box;
};

/// Coloured triangles, clockwise from the front.
class Mesh final : public Asset {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    /// From a .glb file's bytes; throws if they are corrupt.
    static AssetPtr<Mesh> Decode(std::string_view bytes);

    const Bounds& LocalBounds() const { return _bounds; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    /// Three corners for each triangle.
    std::span<const uint32_t> Indices() const { return _indices; }
    /// Its triangles in runs of a few dozen, so that the parts of a long tile that lie out of sight can be left out.
    std::span<const MeshPart> Parts() const { return _parts; }

    /// For the renderer: makes it the current vertex array, with its own indices.
    void Bind();

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    std::vector<MeshPart> _parts;
    GpuObject _array;
    GpuObject _vertexBuffer;
    GpuObject _indexBuffer;

    PLATFORM_ASSET(Mesh, Asset, ())
};

}  // namespace platform
