/*
 * Reads sizes, colours and outlines from authored values and picks the shape that a part asks for.
 * ReadShape tries the shape keys in a fixed order and hands their numbers to the Make functions.
 * Input that does not fit is reported through Fail on the value it came from. Points are tidied on
 * the way, since the mesh code needs edges that have a length.
 */
#include "bake/model/PartValues.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

#include "bake/model/Shapes.h"

namespace bake {
namespace {

constexpr int kMostSmoothing = 4;
constexpr int kMostCuts = 200;
constexpr float kBoxRounding = 0.1f;
constexpr float kDefaultDepth = 0.2f;
constexpr float kDefaultTubeRadius = 0.1f;

const std::map<std::string, std::string> kGameColors = {
    {"ink", "#2B2350"}, {"cream", "#FFF6E3"}, {"gold", "#FFC933"},   {"green", "#3DBE5B"}, {"coral", "#FF5D5D"},
    {"sky", "#6EC8FF"}, {"grape", "#8A5CF0"}, {"shadow", "#5B57A6"}, {"white", "#FFFFFF"}};

/// One number, diameter and height, or three.
glm::vec3 ReadSize(const Value& value) {
    const std::vector<float> numbers = value.Numbers();
    // [2, 3] becomes (2, 3, 2) here; ReadVec3 takes one number or three and refuses other counts.
    const glm::vec3 size = numbers.size() == 2 ? glm::vec3(numbers[0], numbers[1], numbers[0]) : ReadVec3(value);
    // MakeCylinder, for one, divides by the width.
    if (std::min({size.x, size.y, size.z}) <= 0) value.Fail("a size must be above 0");
    return size;
}

int SmoothingOf(const Value& part) {
    return part["smooth"].IsTrue() ? 1 : part["smooth"].WholeOr(0, 0, kMostSmoothing);
}

std::vector<glm::vec2> ReadLine(const Value& value, bool closed) {
    std::vector<glm::vec2> points;
    for (const Value& point : value.Items()) points.push_back(ReadVec2(point));
    // Neighbours at the same place would make an edge of no length, which has no normal.
    points.erase(std::unique(points.begin(), points.end()), points.end());
    // The outline closes by itself, so a last point that repeats the first goes too.
    if (closed && points.size() > 1 && points.front() == points.back()) points.pop_back();
    if (points.size() < (closed ? 3 : 2)) value.Fail("too few points");
    return points;
}

std::vector<glm::vec2> ReadStar(const Value& value) {
    const glm::vec3 numbers = ReadVec3(value);
    if (numbers.x < 2 || numbers.x > kMostCuts) value.Fail("a star is [points, outer diameter, inner diameter]");
    std::vector<glm::vec2> outline;
    for (int i = 0; i < 2 * static_cast<int>(numbers.x); ++i) {
        // Corners alternate between the outer and inner diameter, starting at the top: five points
        // make ten corners, 36 degrees apart. They run clockwise, and MakeExtrusion turns them
        // round.
        const float angle = glm::pi<float>() * i / numbers.x;
        outline.push_back(glm::vec2(std::sin(angle), std::cos(angle)) * (i % 2 == 0 ? numbers.y : numbers.z) / 2.0f);
    }
    return outline;
}

Mesh ReadExtrusion(const Value& part, const std::vector<glm::vec2>& outline) {
    return MakeExtrusion(CutCorners(outline, SmoothingOf(part), true), part["depth"].NumberOr(kDefaultDepth),
                         part["round"].NumberOr(0));
}

Mesh ReadTube(const Value& part, int detail) {
    const std::vector<Value>& points = part["tube"].Items();
    const std::vector<float> radii = part["radius"] ? part["radius"].Numbers() : std::vector{kDefaultTubeRadius};
    if (points.size() < 2) part["tube"].Fail("too few points");
    if (radii.size() != 1 && radii.size() != points.size()) part["radius"].Fail("give one radius, or one a point");
    std::vector<glm::vec4> path;
    // The radius rides along as the fourth component, so it goes through CutCorners with its
    // point. A single radius serves the whole path, as i % 1 is 0.
    for (size_t i = 0; i < points.size(); ++i) path.emplace_back(ReadVec3(points[i]), radii[i % radii.size()]);
    return MakeTube(CutCorners(path, SmoothingOf(part), false), detail);
}

}  // namespace

glm::vec3 ReadVec3(const Value& value, glm::vec3 fallback) {
    if (!value) return fallback;
    const std::vector<float> numbers = value.Numbers();
    if (numbers.size() == 1) return glm::vec3(numbers[0]);
    if (numbers.size() != 3) value.Fail("expected one number or three");
    return {numbers[0], numbers[1], numbers[2]};
}

glm::vec2 ReadVec2(const Value& value, glm::vec2 fallback) {
    if (!value) return fallback;
    const std::vector<float> numbers = value.Numbers();
    if (numbers.size() != 1 && numbers.size() != 2) value.Fail("expected one number or two");
    // A single number is both front and back, so it fills both.
    return {numbers.front(), numbers.back()};
}

glm::vec4 ReadColor(const Value& value, const Palette& palette) {
    // Looked up first, so a palette may redefine one of the game's names.
    if (const auto own = palette.find(value.Text()); own != palette.end()) return own->second;
    const auto named = kGameColors.find(value.Text());
    std::string code = named == kGameColors.end() ? value.Text() : named->second;
    if (code.size() == 7) code += "FF";
    // Ensures two hex digits for each stoi below.
    if (code.size() != 9 || code[0] != '#' || code.find_first_not_of("0123456789abcdefABCDEF", 1) != code.npos) {
        value.Fail("unknown colour '" + value.Text() + "'");
    }
    glm::vec4 color;
    // "#FFC933" becomes 1, 201/255, 51/255 and, from the added FF, 1.
    for (int i = 0; i < 4; ++i) color[i] = std::stoi(code.substr(1 + 2 * i, 2), nullptr, 16) / 255.0f;
    return color;
}

// If a part has several shape keys, the first one tested here wins.
Mesh ReadShape(const Value& part, int detail) {
    const float square = part["square"].NumberOr(0);
    if (const Value& box = part["box"]) {
        const glm::vec3 size = ReadSize(box);
        // Without `round`, a box of 2 by 1 by 4 is rounded by 0.1.
        return MakeBox(size, part["round"].NumberOr(std::min({size.x, size.y, size.z}) * kBoxRounding), detail);
    }
    if (const Value& size = part["sphere"]) return MakeSphere(ReadSize(size), square, detail);
    if (const Value& size = part["dome"]) return MakeDome(ReadSize(size), square, detail);
    if (const Value& size = part["cylinder"]) {
        return MakeCylinder(ReadSize(size), part["round"].NumberOr(0), square, detail);
    }
    // The rounding asked for is the whole width; MakeCylinder cuts it to half the smaller of width
    // and height, which leaves round ends.
    if (const Value& size = part["capsule"]) return MakeCylinder(ReadSize(size), ReadSize(size).x, square, detail);
    if (const Value& size = part["cone"]) {
        // Runs from the bottom centre out to the rim and up to the tip, anticlockwise as the
        // normals need, in a unit size that the scaling then stretches.
        Mesh cone = MakeLathe({{0, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}, square, detail);
        cone.Transform(Placement({}, {}, ReadSize(size)));
        return cone;
    }
    if (const Value& size = part["torus"]) {
        return MakeTorus(ReadVec2(size).x, ReadVec2(size).y, part["arc"].NumberOr(360), detail);
    }
    if (const Value& profile = part["lathe"]) {
        return MakeLathe(CutCorners(ReadLine(profile, false), SmoothingOf(part), false), square, detail);
    }
    if (const Value& outline = part["extrude"]) return ReadExtrusion(part, ReadLine(outline, true));
    if (const Value& star = part["star"]) return ReadExtrusion(part, ReadStar(star));
    if (part["tube"]) return ReadTube(part, detail);
    if (const Value& size = part["quad"]) return MakeQuad(ReadVec2(size), part["cuts"].WholeOr(1, 1, kMostCuts));
    if (const Value& size = part["patch"]) {
        return MakePatch(ReadSize(size), ReadVec2(part.Required("span")), square, detail);
    }
    return {};
}

}  // namespace bake
