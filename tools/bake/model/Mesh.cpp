/*
 * Builds and reshapes triangle lists in which winding and normals agree. Triangles come in with
 * three vertices of their own, grids and quads are broken into them, and welding later shares
 * equal vertices. Transforming and clipping keep that agreement, which the toon canvas needs to
 * tell front from back.
 */
#include "bake/model/Mesh.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tuple>
#include <unordered_map>

namespace bake {
namespace {

constexpr float kNoArea = 1e-7f;
constexpr float kNudge = 1e-3f;
/// Points this close are one: a ten-thousandth of a unit, far less than a pixel at any distance the camera comes to.
constexpr float kWeldGrid = 1e4f;

glm::vec3 UnitOr(glm::vec3 direction, glm::vec3 fallback) {
    const float length = glm::length(direction);
    return length > 0 ? direction / length : fallback;
}

Vertex Between(const Vertex& a, const Vertex& b, float share) {
    return {glm::mix(a.position, b.position, share), UnitOr(glm::mix(a.normal, b.normal, share), a.normal),
            glm::mix(a.color, b.color, share), glm::mix(a.uv, b.uv, share)};
}

}  // namespace

glm::mat4 Placement(glm::vec3 position, glm::vec3 degrees, glm::vec3 scale) {
    // Each call multiplies on the right, so a point is scaled first, then turned about z, x and y,
    // and moved last.
    glm::mat4 matrix = glm::translate(glm::mat4(1), position);
    matrix = glm::rotate(matrix, glm::radians(degrees.y), {0, 1, 0});
    matrix = glm::rotate(matrix, glm::radians(degrees.x), {1, 0, 0});
    matrix = glm::rotate(matrix, glm::radians(degrees.z), {0, 0, 1});
    return glm::scale(matrix, scale);
}

Extent Mesh::Measure() const {
    if (vertices.empty()) return {};
    Extent extent{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) {
        extent = {glm::min(extent.min, vertex.position), glm::max(extent.max, vertex.position)};
    }
    return extent;
}

void Mesh::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product's length is twice the area, so this drops collapsed triangles, such as
    // half of a quad whose two corners meet at a tip.
    if (glm::length(face) < kNoArea) return;
    // Corners may come in either order: b and c change places if the face points against the sum
    // of the normals.
    const bool agrees = glm::dot(face, a.normal + b.normal + c.normal) >= 0;
    for (const Vertex& vertex : {a, agrees ? b : c, agrees ? c : b}) {
        indices.push_back(static_cast<uint32_t>(vertices.size()));
        vertices.push_back(vertex);
    }
}

void Mesh::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Mesh::AddGrid(const std::vector<std::vector<Vertex>>& rows) {
    for (size_t row = 1; row < rows.size(); ++row) {
        for (size_t i = 1; i < rows[row].size(); ++i) {
            // Each row is joined to the one before, which must be at least as long. Three rows of
            // 4 vertices give 2 * 3 = 6 quads.
            AddQuad(rows[row - 1][i - 1], rows[row - 1][i], rows[row][i], rows[row][i - 1]);
        }
    }
}

void Mesh::Append(const Mesh& other) {
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const uint32_t index : other.indices) indices.push_back(base + index);
}

void Mesh::Transform(const glm::mat4& matrix) {
    const glm::mat3 linear(matrix);
    const bool mirrors = glm::determinant(linear) < 0;
    // The cofactors turn normals as the inverse would, and exist for a flattening scale too.
    const glm::mat3 cofactors(glm::cross(linear[1], linear[2]), glm::cross(linear[2], linear[0]),
                              glm::cross(linear[0], linear[1]));
    for (Vertex& vertex : vertices) {
        vertex.position = matrix * glm::vec4(vertex.position, 1);
        // A mirror turns the sign of the cofactors, which the factor of -1 undoes. Where a
        // flattening scale leaves a normal no length, the old one stays.
        vertex.normal = UnitOr(cofactors * vertex.normal * (mirrors ? -1.0f : 1.0f), vertex.normal);
    }
    // Mirroring reverses the winding; swapping two corners brings it back in line with the
    // normals.
    for (size_t i = 0; mirrors && i < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
}

void Mesh::Deform(const std::function<glm::vec3(glm::vec3)>& move) {
    for (Vertex& vertex : vertices) {
        const glm::vec3 other = std::abs(vertex.normal.y) < 0.5f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
        const glm::vec3 along = glm::normalize(glm::cross(other, vertex.normal)) * kNudge;
        const glm::vec3 across = glm::cross(vertex.normal, along);
        const glm::vec3 at = vertex.position;
        // Moves four points 0.001 around the vertex and takes the normal from how they spread, so
        // the function has to be defined and smooth there too, not just at the vertices.
        const glm::vec3 normal = glm::cross(move(at + along) - move(at - along), move(at + across) - move(at - across));
        vertex.position = move(at);
        vertex.normal = UnitOr(normal, vertex.normal);
    }
}

Mesh Mesh::Clipped(glm::vec3 normal, float distance) const {
    Mesh kept;
    for (size_t first = 0; first < indices.size(); first += 3) {
        std::vector<Vertex> polygon;
        for (size_t corner = 0; corner < 3; ++corner) {
            const Vertex& from = vertices[indices[first + corner]];
            const Vertex& to = vertices[indices[first + (corner + 1) % 3]];
            const float fromSide = glm::dot(normal, from.position) - distance;
            const float toSide = glm::dot(normal, to.position) - distance;
            if (fromSide >= 0) polygon.push_back(from);
            // An edge that crosses the plane gets a new corner there: from 3 in front to 1 behind,
            // the share is 3 / (3 + 1) = 0.75.
            if ((fromSide >= 0) != (toSide >= 0)) polygon.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // Cutting off one corner leaves a polygon of four, cutting off two leaves three, and a fan
        // from the first corner covers either. The cut is not closed with a face.
        for (size_t i = 2; i < polygon.size(); ++i) kept.AddTriangle(polygon[0], polygon[i - 1], polygon[i]);
    }
    return kept;
}

Mesh Mesh::Welded() const {
    // What the same point or normal comes to by two ways of working it out differs in the last bits.
    const auto snapped = [](glm::vec3 value) { return glm::i32vec3(glm::round(value * kWeldGrid)); };
    using Key = std::tuple<glm::i32vec3, glm::i32vec3, glm::u8vec4, glm::vec2>;
    const auto hash = [](const Key& key) {
        const auto& [position, normal, color, uv] = key;
        size_t value = 0;
        for (const int32_t part : {position.x, position.y, position.z, normal.x, normal.y, normal.z}) {
            value = value * 1000003 ^ std::hash<int32_t>()(part);
        }
        return value * 31 ^ (color.r | color.g << 8 | color.b << 16 | static_cast<size_t>(color.a) << 24);
    };
    Mesh welded;
    std::unordered_map<Key, uint32_t, decltype(hash)> known(vertices.size(), hash);
    for (const uint32_t index : indices) {
        const Vertex& vertex = vertices[index];
        // Texture coordinates are compared exactly, so seams stay split. Snapped values must fit
        // 32 bits, which limits positions to about 214,000 units either way.
        const Key key{snapped(vertex.position), snapped(vertex.normal), EncodedColor(vertex.color), vertex.uv};
        const auto [entry, isNew] = known.emplace(key, static_cast<uint32_t>(welded.vertices.size()));
        // The first vertex of a group stays with its own unrounded values, and vertices that no
        // index uses are dropped.
        if (isNew) welded.vertices.push_back(vertex);
        welded.indices.push_back(entry->second);
    }
    return welded;
}

glm::u8vec4 EncodedColor(glm::vec4 color) {
    // Adding a half rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128. Clamping comes first,
    // as values beyond 0 to 1 would not fit a byte.
    return glm::u8vec4(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace bake
