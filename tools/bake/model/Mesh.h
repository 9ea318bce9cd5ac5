#pragma once

#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>
#include <vector>

namespace bake {

struct Vertex {
    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    glm::vec4 color{1};
    glm::vec2 uv{0};
};

struct Extent {
    glm::vec3 min{0};
    glm::vec3 max{0};
};

/// Coloured triangles in the game's left-handed space, clockwise seen from outside.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    Extent Measure() const;

    /// Winds the triangle to agree with its normals, and leaves it out if it has no area.
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
    /// Joins each row of vertices to the next.
    void AddGrid(const std::vector<std::vector<Vertex>>& rows);
    void Append(const Mesh& other);

    void Transform(const glm::mat4& matrix);
    /// Moves every point; the normals follow.
    void Deform(const std::function<glm::vec3(glm::vec3)>& move);
    /// The part where dot(normal, position) is at least the distance.
    Mesh Clipped(glm::vec3 normal, float distance) const;
    /// The same triangles, with one vertex for corners that no pixel could tell apart: as good as the same place and
    /// normal, and the same colour and uv.
    Mesh Welded() const;
};

/// Four bytes, as a baked mesh holds a colour.
glm::u8vec4 EncodedColor(glm::vec4 color);

/// Scales, turns (Euler degrees: z, x, y) and moves, as a node does.
glm::mat4 Placement(glm::vec3 position, glm::vec3 degrees = glm::vec3(0), glm::vec3 scale = glm::vec3(1));

}  // namespace bake
