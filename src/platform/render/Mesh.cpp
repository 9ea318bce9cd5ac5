/*
 * Holds a mesh's vertices and indices, works out its boxes once when it is built, and puts it on
 * the device at the first bind. The data stays in memory after that, so a mesh that outlives its
 * device is uploaded again by the next `Bind`.
 */
#include "platform/render/Mesh.h"

#include <GLES3/gl3.h>

#include "platform/content/Assets.h"
#include "platform/content/Catalogue.h"
#include "platform/render/gl/Attribute.h"

namespace platform {
namespace {

AnyAssetPtr LoadMesh(const CatalogueEntry& entry) {
    return Mesh::Decode(Files::Read(entry.FullPath()).value_or(""));
}

const AssetLoader kLoader("mesh", TypeName<Mesh>(), &LoadMesh);

/// Fewer would mean more boxes to test and more draws each frame for little more left out.
constexpr uint32_t kTrianglesPerPart = 64;

}  // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)) {
    // Starting at the first vertex keeps the origin out of the box unless the mesh reaches it.
    if (!_vertices.empty()) _bounds = {_vertices[0].Position, _vertices[0].Position};
    for (const MeshVertex& vertex : _vertices) _bounds.Include(vertex.Position);

    const auto triangles = static_cast<uint32_t>(_indices.size() / 3);
    // The last part takes what is left: 150 triangles make parts of 64, 64 and 22.
    for (uint32_t first = 0; first < triangles; first += kTrianglesPerPart) {
        MeshPart& part = _parts.emplace_back(first, std::min(kTrianglesPerPart, triangles - first));
        // Indices are not checked here, so each must name an existing vertex; `Decode` sees to
        // that for files.
        const auto corners = std::span(_indices).subspan(first * 3, part.TriangleCount * 3);
        part.Box = {_vertices[corners[0]].Position, _vertices[corners[0]].Position};
        for (const uint32_t corner : corners) part.Box.Include(_vertices[corner].Position);
    }
}

void Mesh::Bind() {
    if (_array) {
        // A draw of some of its parts may have bound other indices to it.
        glBindVertexArray(_array.Name());
        return glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Name());
    }

    _array = GpuObject(GpuObject::Kind::VertexArray);
    _vertexBuffer = GpuObject(GpuObject::Kind::Buffer);
    _indexBuffer = GpuObject(GpuObject::Kind::Buffer);
    // Must come first, because the vertex array records the index buffer and the attribute layout
    // that are set while it is bound.
    glBindVertexArray(_array.Name());
    FillBuffer<MeshVertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STATIC_DRAW);
    FillBuffer<uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STATIC_DRAW);
    FloatAttribute<MeshVertex>(kPosition, 3, offsetof(MeshVertex, Position));
    FloatAttribute<MeshVertex>(kUv, 2, offsetof(MeshVertex, Uv));
    ByteAttribute<MeshVertex>(kColor, offsetof(MeshVertex, Rgba));
    FloatAttribute<MeshVertex>(kNormal, 3, offsetof(MeshVertex, Normal));
}

}  // namespace platform
