/*
 * Rasterises triangles on the CPU at several times the wanted size, with a depth per sample, and
 * shrinks the result to smooth its edges. Solid meshes write colour and depth; textured ones only
 * tint what is already there, so they must follow the meshes they lie on. The outline is worked
 * out from depth alone and comes after all meshes, and finishing comes last.
 */
#include "bake/image/ToonCanvas.h"

#include <algorithm>
#include <limits>

namespace bake {
namespace {

// Lower than any depth drawn, so the first surface at a sample passes the depth test and empty
// samples count as behind everything.
constexpr float kNothing = std::numeric_limits<float>::lowest();
const Pixels::Pixel kInk(0x2B, 0x23, 0x50, 0xFF);
const glm::vec3 kToLight = glm::normalize(glm::vec3(0.45f, 0.7f, 0.6f));
const glm::vec3 kShadowTint(0.74f, 0.72f, 0.9f);
const glm::vec3 kRimLight(0.16f, 0.13f, 0.07f);
constexpr float kShadowEdge = 0.02f, kShadowSoftness = 0.05f, kRoundness = 0.12f;
constexpr float kGlintFrom = 0.975f, kGlint = 0.1f;
constexpr float kInnerLineShare = 0.45f;
// The step in depth that gets an inner line, as a share of the canvas's height.
constexpr float kOverlapGap = 0.035f;

glm::vec3 Shade(glm::vec3 color, glm::vec3 normal) {
    const float facing = glm::dot(normal, kToLight);
    const float lit = glm::smoothstep(kShadowEdge - kShadowSoftness, kShadowEdge + kShadowSoftness, facing);
    const float rim = glm::smoothstep(0.55f, 0.75f, 1 - std::abs(normal.z)) * std::max(0.0f, normal.y);
    const float glint = glm::smoothstep(kGlintFrom, kGlintFrom + 0.005f, facing) * kGlint;
    const glm::vec3 tone = glm::mix(kShadowTint, glm::vec3(1), lit) * (1 + kRoundness * (facing - 0.6f));
    return glm::clamp(color * tone + kRimLight * rim + glint, 0.0f, 1.0f);
}

glm::vec4 Sample(const Pixels& texture, glm::vec2 uv) {
    const glm::vec2 at = uv * glm::vec2(texture.Size()) - 0.5f;
    const glm::ivec2 corner = glm::floor(at);
    const glm::vec2 share = glm::fract(at);
    const auto row = [&](int y) {
        return glm::mix(glm::vec4(texture.Clamped(corner.x, y)), glm::vec4(texture.Clamped(corner.x + 1, y)), share.x);
    };
    return glm::mix(row(corner.y), row(corner.y + 1), share.y) / 255.0f;
}

// Twice the signed area. The sign tells which way the corners run, and ratios of such areas give
// each corner's share at a point.
float Area(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

}  // namespace

ToonCanvas::ToonCanvas(glm::ivec2 size)
    : _color(size * kOversampling), _depth(static_cast<size_t>(_color.Size().x) * _color.Size().y, kNothing) {}

void ToonCanvas::Draw(const Mesh& mesh, const Pixels* texture) {
    std::vector<Vertex> vertices = mesh.vertices;
    const glm::vec3 middle(glm::vec2(_color.Size()) / 2.0f, 0);
    for (Vertex& vertex : vertices) {
        // View x runs left and y up, pixels the other way, so both flip. Two flips leave the
        // winding as it was, which the facing test in DrawTriangle relies on.
        vertex.position = middle + vertex.position * glm::vec3(-kOversampling, -kOversampling, kOversampling);
    }
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        DrawTriangle(vertices[mesh.indices[i]], vertices[mesh.indices[i + 1]], vertices[mesh.indices[i + 2]], texture);
    }
}

void ToonCanvas::DrawTriangle(const Vertex& a, const Vertex& b, const Vertex& c, const Pixels* texture) {
    const float area = Area(a.position, b.position, c.position);
    // Drops triangles that face away or are seen edge-on, and also those with a NaN area, which a
    // plain area <= 0 would let through.
    if (!(area > 0)) return;
    const glm::vec2 last = _color.Size() - 1;
    const glm::ivec2 from = glm::clamp(glm::vec2(glm::min(a.position, glm::min(b.position, c.position))), {}, last);
    const glm::ivec2 to = glm::clamp(glm::vec2(glm::max(a.position, glm::max(b.position, c.position))), {}, last);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const glm::vec2 point(x + 0.5f, y + 0.5f);
            const float ofA = Area(point, b.position, c.position) / area;
            const float ofB = Area(point, c.position, a.position) / area;
            const float ofC = Area(point, a.position, b.position) / area;
            if (ofA < 0 || ofB < 0 || ofC < 0) continue;
            const float depth = a.position.z * ofA + b.position.z * ofB + c.position.z * ofC;
            if (depth <= DepthAt(x, y)) continue;

            const glm::vec3 normal = glm::normalize(a.normal * ofA + b.normal * ofB + c.normal * ofC);
            Pixels::Pixel& pixel = _color.At(x, y);
            if (texture) {
                const glm::vec4 paint = Sample(*texture, a.uv * ofA + b.uv * ofB + c.uv * ofC);
                // Keeps the alpha, so a texture shows nothing over empty canvas, and leaves depth
                // alone. As equal depth fails the test above, a decal has to lie slightly in front
                // of its surface.
                pixel = Pixels::Pixel(glm::mix(glm::vec3(pixel), glm::vec3(paint) * 255.0f, paint.a), pixel.a);
            } else {
                pixel = Pixels::Pixel(Shade(a.color * ofA + b.color * ofB + c.color * ofC, normal) * 255.0f, 255);
                DepthAt(x, y) = depth;
            }
        }
    }
}

void ToonCanvas::Outline(float pixels) {
    const glm::ivec2 size = _color.Size();
    const float radius = pixels * kOversampling, gap = size.y * kOverlapGap;
    for (int y = 1; y + 1 < size.y && radius > 0; ++y) {
        for (int x = 1; x + 1 < size.x; ++x) {
            const float depth = DepthAt(x, y);
            if (depth == kNothing) continue;
            const float beside = std::min({DepthAt(x - 1, y), DepthAt(x + 1, y), DepthAt(x, y - 1), DepthAt(x, y + 1)});
            // An empty neighbour has the lowest value, so it wins the minimum and marks the
            // silhouette. For an outline of 2 pixels the outer radius is 6 samples and the inner
            // one 2.7; on a canvas 400 high the gap is 1200 * 0.035 = 42 samples.
            if (beside == kNothing) {
                InkBehind({x, y}, radius, kNothing);
            } else if (beside < depth - gap) {
                InkBehind({x, y}, radius * kInnerLineShare, depth - gap);
            }
        }
    }
}

void ToonCanvas::InkBehind(glm::ivec2 centre, float radius, float depth) {
    const int reach = static_cast<int>(radius);
    const glm::ivec2 from = glm::max(centre - reach, 0), to = glm::min(centre + reach, _color.Size() - 1);
    for (int y = from.y; y <= to.y; ++y) {
        for (int x = from.x; x <= to.x; ++x) {
            const int squared = (x - centre.x) * (x - centre.x) + (y - centre.y) * (y - centre.y);
            // The depth limit keeps ink off the shape that the line belongs to. Depth is not
            // written, so ink never sets off further ink.
            if (squared <= radius * radius && DepthAt(x, y) <= depth) _color.At(x, y) = kInk;
        }
    }
}

}  // namespace bake
