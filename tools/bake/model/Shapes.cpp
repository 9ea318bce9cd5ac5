/*
 * Builds meshes for the basic shapes, mostly as grids of vertices that AddGrid joins row by row.
 * Round shapes turn a profile of points and normals about the y axis, extrusions put a wall round
 * an outline and fill its two faces, and tubes carry rings along a path. Profiles and outlines
 * have to run anticlockwise for their normals to point outwards. Two rows at one place with
 * different normals make a hard edge.
 */
#include "bake/model/Shapes.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

using Grid = std::vector<std::vector<Vertex>>;

constexpr float kQuarter = glm::half_pi<float>();
constexpr float kTurn = glm::two_pi<float>();
// A bend of more than about 55 degrees is an edge, not a curve.
constexpr float kCreaseCosine = 0.57f;
constexpr float kLongestMitre = 2;

/// A point of a flat line, and the way out from it.
struct Rim {
    glm::vec2 position;
    glm::vec2 normal;
    /// Where the point moves when the line is inset by one unit.
    glm::vec2 inset{0};
};

glm::vec2 Circle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

// Longitude 0 looks along +z and a quarter turn along +x; latitude lifts towards +y.
glm::vec3 Direction(float longitude, float latitude) {
    return {std::sin(longitude) * std::cos(latitude), std::sin(latitude), std::cos(longitude) * std::cos(latitude)};
}

// Above 0 when b points anticlockwise from a; summed round an outline it gives twice the signed
// area.
float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

int StepsPerQuarter(int detail) {
    return std::clamp(detail / 4 - 1, 1, 4);
}

/// The points of an anticlockwise line with their normals; an edge gives its point twice.
std::vector<Rim> WithNormals(const std::vector<glm::vec2>& points, bool closed) {
    const size_t count = points.size();
    const auto edgeNormal = [&](size_t edge) {
        const glm::vec2 along = points[(edge + 1) % count] - points[edge];
        // Turning the edge clockwise points it out of an anticlockwise outline: a bottom edge
        // along +x gets (0, -1).
        return glm::normalize(glm::vec2(along.y, -along.x));
    };
    std::vector<Rim> rims;
    for (size_t i = 0; i < count; ++i) {
        // The ends of an open line have one edge, which stands in for both.
        const glm::vec2 before = edgeNormal(closed || i > 0 ? (i + count - 1) % count : 0);
        const glm::vec2 after = edgeNormal(closed || i + 1 < count ? i : i - 1);
        const float cosine = glm::dot(before, after);
        // At a right angle with normals (0, -1) and (1, 0) the cosine is 0 and the inset (-1, 1),
        // one unit from both edges. Below a cosine of -0.5 the divisor stays at 0.5, or a sharp
        // tip would shoot far inwards.
        const glm::vec2 inset = -(before + after) / std::max(1 + cosine, 1 / kLongestMitre);
        if (cosine < kCreaseCosine) rims.push_back({points[i], before, inset});
        rims.push_back({points[i], cosine < kCreaseCosine ? after : glm::normalize(before + after), inset});
    }
    return rims;
}

Mesh Revolve(const std::vector<Rim>& profile, int segments) {
    Grid rows;
    for (const Rim& rim : profile) {
        std::vector<Vertex>& row = rows.emplace_back();
        // The last column lies on the first to close the seam, which is at -z.
        for (int i = 0; i <= segments; ++i) {
            const float share = static_cast<float>(i) / segments;
            const glm::vec3 out = Direction(kTurn * (share - 0.5f), 0), up(0, 1, 0);
            row.push_back({out * rim.position.x + up * rim.position.y, out * rim.normal.x + up * rim.normal.y});
        }
    }
    Mesh mesh;
    mesh.AddGrid(rows);
    return mesh;
}

void AddArc(std::vector<Rim>& profile, glm::vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included. A radius of 0 leaves the points in one place with turning normals,
    // so a cylinder without rounding gets its sharp edge from here.
    for (int i = 0; i <= steps; ++i) {
        const glm::vec2 out = Circle(glm::mix(from, to, static_cast<float>(i) / steps));
        profile.push_back({centre + out * radius, out});
    }
}

/// Pushes circles about the origin out towards squares, on the axes that the mask holds.
void Swell(Mesh& mesh, float square, glm::vec3 mask) {
    if (square <= 0) return;
    const float power = 2 + 4 * square;
    mesh.Deform([&](glm::vec3 point) {
        const glm::vec3 part = point * mask;
        if (glm::length(part) < 1e-5f) return point;
        const glm::vec3 powers = glm::pow(glm::abs(glm::normalize(part)), glm::vec3(power));
        // Points on the axes have a sum of 1 and stay, so the size holds. At power 6 a diagonal
        // (0.71, 0, 0.71) sums to 0.25 and moves out by a factor of 1.26.
        return point - part + part / std::pow(powers.x + powers.y + powers.z, 1 / power);
    });
}

Mesh FromUnitBall(Mesh mesh, float square, glm::vec3 radii) {
    // Swelled while still a ball, so that the radii do not skew the directions it works with.
    Swell(mesh, square, glm::vec3(1));
    mesh.Transform(Placement({}, {}, radii));
    return mesh;
}

/// Triangles that fill an anticlockwise outline, by cutting off ears.
std::vector<glm::vec2> Triangulate(std::vector<glm::vec2> outline) {
    std::vector<glm::vec2> corners;
    // An outline of n corners gives n - 2 triangles, so a square gives six points. A miss moves on
    // to the next corner, and a cut starts the count of misses anew.
    for (size_t i = 0, misses = 0; outline.size() >= 3;) {
        const size_t count = outline.size();
        i %= count;
        const glm::vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto isInside = [&](glm::vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // An outline that crosses itself may have no ear left; any corner then has to do.
        if ((Cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, isInside)) || ++misses > count) {
            corners.insert(corners.end(), {a, b, c});
            outline.erase(outline.begin() + i);
            misses = 0;
        }
        ++i;
    }
    return corners;
}

}  // namespace

Mesh MakeBox(glm::vec3 size, float round, int detail) {
    round = std::min({round, size.x / 2, size.y / 2, size.z / 2});
    const glm::vec3 inner = size / 2.0f - round;
    if (round <= 0) {
        return MakeExtrusion({{-inner.x, -inner.y}, {inner.x, -inner.y}, {inner.x, inner.y}, {-inner.x, inner.y}},
                             size.z, 0);
    }
    const int steps = StepsPerQuarter(detail);
    Grid rows;
    for (const float side : {-1.0f, 1.0f}) {
        for (int ring = 0; ring <= steps; ++ring) {
            // Latitudes run from -90 to 0 degrees for the lower half and from 0 to 90 for the
            // upper one. The two rows at 0 lie apart by the height of the straight side.
            const float latitude = kQuarter * (static_cast<float>(ring) / steps - (side < 0 ? 1 : 0));
            std::vector<Vertex>& row = rows.emplace_back();
            for (int corner = 0; corner < 4; ++corner) {
                const glm::vec3 signs(corner < 2 ? 1 : -1, side, corner == 0 || corner == 3 ? 1 : -1);
                for (int i = 0; i <= steps; ++i) {
                    const glm::vec3 out = Direction(kQuarter * (corner + static_cast<float>(i) / steps), latitude);
                    row.push_back({inner * signs + out * round, out});
                }
            }
            row.push_back(row.front());
        }
    }
    Mesh mesh;
    mesh.AddGrid(rows);
    for (const std::vector<Vertex>& cap : {rows.front(), rows.back()}) {
        // At the poles the steps + 1 points of a corner fall together, so one from each will do:
        // with one step, 0, 2, 4 and 6.
        mesh.AddQuad(cap[0], cap[steps + 1], cap[2 * (steps + 1)], cap[3 * (steps + 1)]);
    }
    return mesh;
}

Mesh MakeSphere(glm::vec3 size, float square, int detail) {
    std::vector<Rim> profile;
    AddArc(profile, {}, 1, -kQuarter, kQuarter, std::max(3, (detail + 1) / 2));
    return FromUnitBall(Revolve(profile, detail), square, size / 2.0f);
}

Mesh MakeDome(glm::vec3 size, float square, int detail) {
    // The base ends at the rim facing down and the arc starts there facing out, which keeps the
    // edge sharp.
    std::vector<Rim> profile = {{{0, 0}, {0, -1}}, {{1, 0}, {0, -1}}};
    AddArc(profile, {}, 1, 0, kQuarter, std::max(2, (detail + 2) / 4));
    // The unit dome is 1 high but 2 wide, so only the widths are halved.
    return FromUnitBall(Revolve(profile, detail), square, size * glm::vec3(0.5f, 1, 0.5f));
}

Mesh MakeCylinder(glm::vec3 size, float round, float square, int detail) {
    round = std::min({round, size.x / 2, size.y / 2});
    const glm::vec2 inner = glm::vec2(size) / 2.0f - round;
    // Ends that are round over the whole width, as on an upright capsule, follow the detail; a
    // smaller bevel gets by with fewer steps.
    const int steps = round * 2 >= size.x ? std::max(2, detail / 4) : StepsPerQuarter(detail);
    std::vector<Rim> profile = {{{0, -size.y / 2}, {0, -1}}};
    AddArc(profile, {inner.x, -inner.y}, round, -kQuarter, 0, steps);
    AddArc(profile, inner, round, 0, kQuarter, steps);
    profile.push_back({{0, size.y / 2}, {0, 1}});
    Mesh mesh = Revolve(profile, detail);
    Swell(mesh, square, {1, 0, 1});
    // Built round with the width x, and stretched to its depth z after swelling.
    mesh.Transform(Placement({}, {}, {1, 1, size.z / size.x}));
    return mesh;
}

Mesh MakeLathe(const std::vector<glm::vec2>& profile, float square, int detail) {
    Mesh mesh = Revolve(WithNormals(profile, false), detail);
    Swell(mesh, square, {1, 0, 1});
    return mesh;
}

Mesh MakeTorus(float diameter, float thickness, float arcDegrees, int detail) {
    const int sides = std::max(4, detail / 2);
    if (arcDegrees < 360) {
        std::vector<glm::vec4> path;
        for (int i = 0; i <= detail; ++i) {
            const float longitude = glm::radians(arcDegrees) * (static_cast<float>(i) / detail - 0.5f);
            path.emplace_back(Direction(longitude, 0) * diameter / 2.0f, thickness / 2);
        }
        return MakeTube(path, sides);
    }
    std::vector<Rim> profile;
    // The diameter is that of the ring's centre line, so the whole is diameter + thickness wide.
    AddArc(profile, {diameter / 2, 0}, thickness / 2, 0, kTurn, sides);
    return Revolve(profile, detail);
}

Mesh MakeExtrusion(std::vector<glm::vec2> outline, float depth, float round) {
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    // WithNormals and Triangulate both need an anticlockwise outline; a negative area means
    // clockwise.
    if (area < 0) std::ranges::reverse(outline);
    round = std::min(round, depth / 2);

    std::vector<Rim> rims = WithNormals(outline, true);
    std::vector<glm::vec2> face;
    for (const Rim& rim : rims) face.push_back(rim.position + rim.inset * round);
    // A sharp corner has two rims with the same inset point, and the face needs it once.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    rims.push_back(rims.front());

    Grid rows(4);
    for (const Rim& rim : rims) {
        const glm::vec2 inner = rim.position + rim.inset * round;
        // With depth 0.2 and round 0.05 the four rows are at z -0.1, -0.05, 0.05 and 0.1. The
        // outer rows take the normals of the faces, so the bevel shades from face to side.
        rows[0].push_back({{inner, -depth / 2}, {0, 0, -1}});
        rows[1].push_back({{rim.position, round - depth / 2}, {rim.normal, 0}});
        rows[2].push_back({{rim.position, depth / 2 - round}, {rim.normal, 0}});
        rows[3].push_back({{inner, depth / 2}, {0, 0, 1}});
    }
    Mesh mesh;
    mesh.AddGrid(rows);
    const std::vector<glm::vec2> corners = Triangulate(face);
    for (const float side : {-1.0f, 1.0f}) {
        const auto vertex = [&](size_t i) { return Vertex{{corners[i], side * depth / 2}, {0, 0, side}}; };
        // AddTriangle winds by the normals, so the same corners serve for both faces.
        for (size_t i = 0; i < corners.size(); i += 3) mesh.AddTriangle(vertex(i), vertex(i + 1), vertex(i + 2));
    }
    return mesh;
}

Mesh MakeTube(const std::vector<glm::vec4>& path, int detail) {
    Grid rows;
    glm::vec3 side(0);
    const int capSteps = std::max(1, detail / 4);
    for (size_t i = 0; i < path.size(); ++i) {
        const bool isFirst = i == 0, isLast = i + 1 == path.size();
        // An inner ring faces along the line from the point before it to the one after; an end has
        // one neighbour and uses that.
        const glm::vec3 ahead = glm::normalize(glm::vec3(path[isLast ? i : i + 1] - path[isFirst ? i : i - 1]));
        // Carrying the side along from ring to ring keeps the tube from twisting.
        if (glm::length(glm::cross(ahead, side)) < 0.01f) {
            // Needed for the first ring, where the side is still 0, and when the path turns onto
            // the side. The axis chosen is well away from the path's direction.
            side = std::abs(ahead.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 0, 1);
        }
        const glm::vec3 up = glm::normalize(glm::cross(ahead, side));
        side = glm::cross(up, ahead);
        // An end adds capSteps rings for a half ball: with detail 10 the first and last points
        // have 3 rings and the others 1.
        for (int ring = isFirst ? -capSteps : 0; ring <= (isLast ? capSteps : 0); ++ring) {
            std::vector<Vertex>& row = rows.emplace_back();
            for (int step = 0; step <= detail; ++step) {
                const glm::vec3 local = Direction(kTurn * (step % detail) / detail, kQuarter * ring / capSteps);
                const glm::vec3 out = side * local.z + up * local.x + ahead * local.y;
                row.push_back({glm::vec3(path[i]) + out * path[i].w, out});
            }
        }
    }
    Mesh mesh;
    mesh.AddGrid(rows);
    return mesh;
}

Mesh MakeQuad(glm::vec2 size, int rows) {
    Grid grid(rows + 1);
    for (int row = 0; row <= rows; ++row) {
        // v runs from 0 at +z to 1 at -z.
        const float v = static_cast<float>(row) / rows;
        for (const float u : {0.0f, 1.0f}) {
            grid[row].push_back({{(u - 0.5f) * size.x, 0, (0.5f - v) * size.y}, {0, 1, 0}, glm::vec4(1), {u, v}});
        }
    }
    Mesh mesh;
    mesh.AddGrid(grid);
    return mesh;
}

Mesh MakePatch(glm::vec3 size, glm::vec2 spanDegrees, float square, int detail) {
    const int cuts = std::max(2, detail / 2);
    Grid rows(cuts + 1);
    for (int row = 0; row <= cuts; ++row) {
        for (int column = 0; column <= cuts; ++column) {
            const glm::vec2 uv = glm::vec2(column, row) / static_cast<float>(cuts);
            // Seen from the front, +x is on the left.
            const glm::vec2 angles = (0.5f - uv) * glm::radians(spanDegrees);
            const glm::vec3 out = Direction(angles.x, angles.y);
            rows[row].push_back({out, out, glm::vec4(1), uv});
        }
    }
    Mesh mesh;
    mesh.AddGrid(rows);
    // Goes through the same steps as a sphere, so a patch lies on the surface of a sphere of its
    // size and square.
    return FromUnitBall(mesh, square, size / 2.0f);
}

}  // namespace bake
