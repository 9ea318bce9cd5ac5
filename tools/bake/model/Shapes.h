#pragma once

#include "bake/model/Mesh.h"

// White, smooth shapes about the origin. `detail` is the number of segments round a circle.
namespace bake {

Mesh MakeBox(glm::vec3 size, float round, int detail);
/// `square`, from 0 to 1, swells it towards a cushion.
Mesh MakeSphere(glm::vec3 size, float square, int detail);
/// Stands on the origin.
Mesh MakeDome(glm::vec3 size, float square, int detail);
Mesh MakeCylinder(glm::vec3 size, float round, float square, int detail);
/// Turns (radius, y) points round the y axis; sharp bends stay sharp.
Mesh MakeLathe(const std::vector<glm::vec2>& profile, float square, int detail);
Mesh MakeTorus(float diameter, float thickness, float arcDegrees, int detail);
Mesh MakeExtrusion(std::vector<glm::vec2> outline, float depth, float round);
/// Each point of the path carries its radius in w.
Mesh MakeTube(const std::vector<glm::vec4>& path, int detail);
Mesh MakeQuad(glm::vec2 size, int rows);
/// The front of a sphere of that size and squareness, with an undistorted texture across it.
Mesh MakePatch(glm::vec3 size, glm::vec2 spanDegrees, float square, int detail);

/// Rounds a line by cutting its corners; an open line keeps its ends.
template <class Point>
std::vector<Point> CutCorners(std::vector<Point> points, int rounds, bool closed) {
    for (; rounds > 0; --rounds) {
        std::vector<Point> cut;
        const size_t edges = closed ? points.size() : points.size() - 1;
        for (size_t i = 0; i < edges; ++i) {
            const Point from = points[i], to = points[(i + 1) % points.size()];
            cut.push_back(!closed && i == 0 ? from : glm::mix(from, to, 0.25f));
            cut.push_back(!closed && i + 1 == edges ? to : glm::mix(from, to, 0.75f));
        }
        points = std::move(cut);
    }
    return points;
}

}  // namespace bake
