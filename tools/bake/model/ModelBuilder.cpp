/*
 * Builds a model from authored parts by recursion. A part is shaped, painted, joined by the models
 * and parts it names, then striped, tapered, enclosed in a joint and placed; `repeat` and then
 * `mirror` copy that result. Colour, palette and detail are handed down in copies of the style, so
 * a part's settings reach its children but not its siblings. Parsed documents are kept by key for
 * the next use.
 */
#include "bake/model/ModelBuilder.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace bake {
namespace {

constexpr std::string_view kPartKeys =
    "box sphere dome cylinder cone capsule torus lathe extrude star tube quad patch round arc smooth depth radius cuts "
    "span square detail color stripes taper scale rotate at repeat mirror parts use colors pose joints joint into";
constexpr std::string_view kNodeKeys = "template active tag layer children material renderer texture cells cell";
constexpr int kLeastDetail = 3, kMostDetail = 96, kMostCopies = 500;
// With fewer segments than this, the corners are meant.
constexpr int kLeastRoundDetail = 6;
// The lowest and highest edges lie this far outside the mesh, to keep rounding from shaving off
// its end vertices.
constexpr float kStripeOverhang = 1e-3f;

void CheckKeys(const Value& map, std::string_view own, bool isNode) {
    if (!map.IsMap()) map.Fail("expected a map");
    for (const Value& member : map.Items()) {
        const std::string& name = member.Name();
        if (HasWord(own, name) || (isNode && (HasWord(kNodeKeys, name) || std::isupper(name[0])))) continue;
        member.Fail("unknown key '" + name + "'");
    }
}

void Paint(Mesh& mesh, glm::vec4 bottom, glm::vec4 top) {
    const Extent extent = mesh.Measure();
    const float height = std::max(extent.max.y - extent.min.y, glm::epsilon<float>());
    for (Vertex& vertex : mesh.vertices) {
        vertex.color = bottom + (top - bottom) * ((vertex.position.y - extent.min.y) / height);
    }
}

void Paint(Mesh& mesh, const Value& color, const Palette& palette) {
    if (color.IsList() && color.Items().size() != 2) color.Fail("expected one colour, or [bottom, top]");
    Paint(mesh, ReadColor(color.IsList() ? color.Items()[0] : color, palette),
          ReadColor(color.IsList() ? color.Items()[1] : color, palette));
}

/// One of `count` slices of a cake, or of a loaf.
Mesh SliceOf(const Mesh& mesh, const Value& stripes, int index, int count) {
    const std::string axis = stripes["axis"].TextOr("y");
    if (axis == "around") {
        const auto sideAt = [&](int edge) {
            const float angle = glm::two_pi<float>() * edge / count;
            return glm::vec3(-std::cos(angle), 0, std::sin(angle));
        };
        // Each clip keeps one side of a vertical plane through the y axis. With four slices, slice
        // 0 keeps x at or below 0 and then z at or below 0: a quarter.
        return mesh.Clipped(sideAt(index), 0).Clipped(-sideAt(index + 1), 0);
    }
    if (!HasWord("x y z", axis)) stripes["axis"].Fail("the axis is x, y, z or around");
    const float slant = glm::radians(stripes["slant"].NumberOr(0));
    glm::vec3 along(0);
    along[axis[0] - 'x'] = std::cos(slant);
    along[axis == "x" ? 1 : 0] = std::sin(slant);
    float from = std::numeric_limits<float>::max(), to = -from;
    for (const Vertex& vertex : mesh.vertices) {
        from = std::min(from, glm::dot(along, vertex.position));
        to = std::max(to, glm::dot(along, vertex.position));
    }
    const auto edgeAt = [&](int edge) {
        // For a mesh from 0 to 1 in four stripes the edges are -0.001, 0.2495, 0.5, 0.7505 and
        // 1.001.
        return glm::mix(from - kStripeOverhang, to + kStripeOverhang, static_cast<float>(edge) / count);
    };
    return mesh.Clipped(along, edgeAt(index)).Clipped(-along, -edgeAt(index + 1));
}

const std::vector<Value>& ColorsOf(const Value& owner) {
    const std::vector<Value>& colors = owner.Required("colors").Items();
    if (colors.empty()) owner.Fail("'colors' is empty");
    return colors;
}

Mesh Striped(const Mesh& mesh, const Value& stripes, const Palette& palette) {
    stripes.AllowOnly("colors count axis slant");
    const std::vector<Value>& colors = ColorsOf(stripes);
    const int count = stripes["count"].WholeOr(static_cast<int>(colors.size()), 1, kMostCopies);
    Mesh striped;
    for (int i = 0; i < count; ++i) {
        Mesh slice = SliceOf(mesh, stripes, i, count);
        // Painted after the cut, so a [bottom, top] pair runs over the height of this slice alone.
        // Two colours on five stripes are taken in the order 0, 1, 0, 1, 0.
        Paint(slice, colors[i % colors.size()], palette);
        striped.Append(slice);
    }
    return striped;
}

void Taper(Model& model, glm::vec2 top) {
    // One extent serves for body and joints, so they narrow as one piece. With a top of 0.5, a
    // point halfway up is scaled by 0.75 in x and z.
    const Extent extent = model.Merged().Measure();
    if (extent.max.y <= extent.min.y) return;
    model.ForEachMesh([&](Mesh& mesh) {
        mesh.Deform([&](glm::vec3 point) {
            const glm::vec2 scale =
                glm::mix(glm::vec2(1), top, (point.y - extent.min.y) / (extent.max.y - extent.min.y));
            return point * glm::vec3(scale.x, 1, scale.y);
        });
    });
}

/// Moves the model's loose mesh into a joint, from which its top joints then hang.
void Enclose(Model& model, const std::string& name, const Value& part) {
    for (Joint& joint : model.joints) {
        if (joint.name == name) throw Problem(joint.part.Where(), "the joint '" + name + "' is inside itself");
        // A joint known only from `into` is left without a parent: the part that defines it may
        // still come, and Model::Add then takes the parent from there.
        if (joint.part && joint.parent.empty()) joint.parent = name;
    }
    // The pivot starts at the origin and travels with the mesh when the part is placed.
    model.joints.insert(model.joints.begin(), {name, "", glm::vec3(0), std::move(model.body), part});
    model.body = {};
}

// Swaps a final L or R when mirroring along x or y, so ArmL becomes ArmR. Other names get a
// suffix, which keeps the copy from merging with its original in Model::Add.
std::string MirroredName(const std::string& name, char axis) {
    const std::string stem = name.substr(0, name.size() - 1);
    if (axis == 'z') return name + "Back";
    return name.ends_with('L') ? stem + 'R' : name.ends_with('R') ? stem + 'L' : name + "Mirrored";
}

}  // namespace

Model ModelBuilder::Build(const std::string& key, const Place& usedAt, const Palette& colors) {
    const Source* source = _sources.Find("model.yaml", key);
    if (!source) throw Problem(usedAt, "unknown model '" + key + "'");
    // The key is taken out again once the model is built, so two uses side by side pass and a
    // nested one fails.
    if (!_building.insert(key).second) throw Problem(usedAt, "the model '" + key + "' uses itself");
    if (!_documents.contains(key)) _documents[key] = Value::Parse(*source);
    const Value& document = _documents[key];
    CheckKeys(document, "key colors color detail parts", true);
    Model model = BuildDocument(document, colors);
    _building.erase(key);
    return model;
}

Model ModelBuilder::BuildDocument(const Value& document, const Palette& colors) {
    Palette palette = colors;
    // emplace leaves a name that is already there alone, so the caller's colours win over the
    // document's own.
    for (const Value& color : document["colors"].Items()) palette.emplace(color.Name(), ReadColor(color, palette));
    Style style{&palette, document["color"] ? &document["color"] : nullptr};
    style.detail = document["detail"].WholeOr(style.detail, kLeastDetail, kMostDetail);
    Model model;
    for (const Value& part : document.Required("parts").Items()) model.Add(BuildMirrored(part, style));
    return model;
}

Model ModelBuilder::BuildPart(const Value& part, const Palette& colors) {
    return BuildMirrored(part, {&colors});
}

Model ModelBuilder::BuildMirrored(const Value& part, Style style) {
    CheckKeys(part, kPartKeys, static_cast<bool>(part["joint"]));
    style.detail = part["detail"].WholeOr(style.detail, kLeastDetail, kMostDetail);
    if (part["color"]) style.color = &part["color"];
    Model model = BuildRepeated(part, style);
    // A part for one of a pair of joints goes into the other when mirrored; any other joint takes both copies.
    const std::string into = part["into"].TextOr("");
    const bool isPaired = into.ends_with('L') || into.ends_with('R');
    if (isPaired) Enclose(model, into, {});
    // Each axis copies what the ones before it made, so `xz` gives four.
    for (const char axis : part["mirror"].TextOr("")) {
        if (axis < 'x' || axis > 'z') part["mirror"].Fail("mirror along x, y or z");
        glm::vec3 flip(1);
        flip[axis - 'x'] = -1;
        Model mirrored = model;
        mirrored.Transform(Placement({}, {}, flip));
        mirrored.RenameJoints([axis](const std::string& name) { return MirroredName(name, axis); });
        model.Add(mirrored);
    }
    if (!into.empty() && !isPaired) Enclose(model, into, {});
    return model;
}

Model ModelBuilder::BuildRepeated(const Value& part, Style style) {
    const Value& repeat = part["repeat"];
    if (!repeat) return BuildOne(part, style);
    repeat.AllowOnly("count step turn colors");
    Model all;
    for (int i = 0, count = repeat.Required("count").WholeOr(1, 1, kMostCopies); i < count; ++i) {
        if (repeat["colors"]) style.color = &ColorsOf(repeat)[i % ColorsOf(repeat).size()];
        Model copy = BuildOne(part, style);
        const auto times = static_cast<float>(i);
        // The first copy stays put, and copy i gets i steps and turns. The part is already at its
        // place, so it swings about the origin: at [1, 0, 0], four copies with turn [0, 90, 0]
        // form a ring.
        copy.Transform(Placement(ReadVec3(repeat["step"]) * times, ReadVec3(repeat["turn"]) * times));
        // Numbered from 1, since two authored joints of one name are an error in Model::Add.
        copy.RenameJoints([i](const std::string& name) { return name + std::to_string(i + 1); });
        all.Add(copy);
    }
    return all;
}

Model ModelBuilder::BuildOne(const Value& part, const Style& style) {
    Model model;
    // A low detail asks for corners, so 4 stays 4 at any fineness, while 10 at fineness 3 becomes
    // 30.
    model.body = ReadShape(part, style.detail < kLeastRoundDetail ? style.detail : style.detail * _fineness);
    // Painted before other parts join the body, so they keep their own colours.
    if (style.color) Paint(model.body, *style.color, *style.palette);
    if (part["use"]) model.Add(BuildUsed(part, style));
    for (const Value& child : part["parts"].Items()) model.Add(BuildMirrored(child, style));

    // The body now also holds the children that have no joint, so the stripes go over them too;
    // meshes in joints keep their paint.
    if (part["stripes"]) model.body = Striped(model.body, part["stripes"], *style.palette);
    if (part["taper"]) Taper(model, ReadVec2(part["taper"]));
    if (part["joint"]) Enclose(model, part["joint"].Text(), part);
    model.Transform(Placement(ReadVec3(part["at"]), ReadVec3(part["rotate"]), ReadVec3(part["scale"], glm::vec3(1))));
    return model;
}

Model ModelBuilder::BuildUsed(const Value& part, const Style& style) {
    Palette colors;
    // Read against the palette of the using model, so a colour can be replaced by one named there.
    for (const Value& color : part["colors"].Items()) colors[color.Name()] = ReadColor(color, *style.palette);
    Model used = Build(part["use"].Text(), part.Where(), colors);
    // Flatten gives up the joint names, so the pose has to come first.
    Pose(used, part["pose"]);
    if (!part["joints"].IsTrue()) used.Flatten();
    return used;
}

void ModelBuilder::Pose(Model& model, const Value& pose) {
    std::vector<std::pair<int, const Value*>> byDepth;
    for (const Value& turn : pose.Items()) {
        int depth = 0;
        // Walks up by parent name until Find gets the empty one. A hand on an arm on a chest has
        // depth 3, and 0 means there is no such joint.
        for (const Joint* joint = model.Find(turn.Name()); joint; joint = model.Find(joint->parent)) ++depth;
        if (depth == 0) turn.Fail("unknown joint '" + turn.Name() + "'");
        byDepth.emplace_back(depth, &turn);
    }
    // Children first, while their axes are still the model's.
    std::ranges::sort(byDepth, std::greater());
    for (const auto& [depth, turn] : byDepth) model.Turn(*model.Find(turn->Name()), ReadVec3(*turn));
}

}  // namespace bake
