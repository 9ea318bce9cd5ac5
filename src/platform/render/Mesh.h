#pragma once

#include <array>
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

/// Coloured triangles, clockwise from the front.
class Mesh final : public Asset {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    /// From a .glb file's bytes; throws if they are corrupt.
    static AssetPtr<Mesh> Decode(std::string_view bytes);

    const Bounds& LocalBounds() const { return _bounds; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }

    /// For the renderer: makes it the current vertex array.
    void Bind();

private:
    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    Bounds _bounds;
    GpuObject _array;
    GpuObject _vertexBuffer;
    GpuObject _indexBuffer;

    PLATFORM_ASSET(Mesh, Asset, ())
};

}  // namespace platform
