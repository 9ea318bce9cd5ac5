/*
 * Draws a model as a flat picture, from a YAML description or from a framing that is already set.
 * DrawPicture checks the keys, builds and poses the model and collects the framing, and DrawModel
 * then scales the model to the canvas, draws it with its decals and adds the outline. Posing has
 * to come before framing, since the fit is measured on the posed model.
 */
#include "bake/image/Picture.h"

#include "bake/image/Svg.h"
#include "bake/image/ToonCanvas.h"
#include "bake/model/ModelBuilder.h"

namespace bake {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kFineness = 3;
constexpr float kClearMargin = 2;

/// Takes the model into the canvas's view space.
void Frame(Model& model, const Framing& framing) {
    // Applied from right to left: the focus moves to the origin, then the model turns by yaw and
    // last by pitch.
    model.Transform(Placement({}, {framing.pitch, 0, 0}) * Placement({}, {0, framing.yaw, 0}) *
                    Placement(-framing.focus));
    if (framing.height > 0) {
        // A given height fixes the scale, so that models can be compared: 512 pixels for a height
        // of 2 make 256 pixels a unit. The focus then stays at the origin.
        model.Transform(Placement({}, {}, glm::vec3(framing.size.y / framing.height)));
        return;
    }
    // Measured after turning, so the fit is to what the view shows.
    const Extent extent = model.Merged().Measure();
    const glm::vec2 room = glm::vec2(framing.size) - 2 * (framing.outline + kClearMargin);
    // With 512 pixels and an outline of 6, 496 are left. An extent of 2 x 4 would allow scales of
    // 248 and 124, and the smaller is used so that both sides fit. The lower bound avoids dividing
    // by zero for a flat model.
    const glm::vec2 fit = room / glm::max(glm::vec2(extent.max - extent.min), 1e-3f);
    model.Transform(Placement({}, {}, glm::vec3(std::min(fit.x, fit.y))) *
                    Placement((extent.min + extent.max) / -2.0f));
}

void DrawDecal(ToonCanvas& canvas, const Joint& decal, std::vector<float> shown, const Sources& sources) {
    const Value& key = decal.part["texture"];
    const Source* drawing = sources.Find("texture.svg", key.Text());
    if (!drawing) key.Fail("unknown texture '" + key.Text() + "'");
    if (ShowsPictures(*drawing)) key.Fail("a decal cannot show pictures");
    // At least one cell each way, as the numbers divide below.
    const glm::ivec2 cells = glm::max(ReadVec2(decal.part["cells"]), 1.0f);
    Pixels texture = RenderSvg(*drawing, sources);
    texture.BleedColors();
    // The picture's cells win over the decal's own, and with neither it is cell 0.
    if (shown.empty()) shown = decal.part["cell"] ? decal.part["cell"].Numbers() : std::vector{0.0f};
    for (const float number : shown) {
        const int cell = static_cast<int>(number);
        // A fresh copy for each cell, or the shifts of the texture coordinates would add up.
        Mesh mesh = decal.mesh;
        for (Vertex& vertex : mesh.vertices) {
            // Cells count along the rows: in a 4 x 2 grid, cell 5 is column 1 of row 1, so (0.5,
            // 0.5) becomes (0.375, 0.75). Numbers past the last cell wrap around.
            vertex.uv = (vertex.uv + glm::vec2(cell % cells.x, cell / cells.x % cells.y)) / glm::vec2(cells);
        }
        canvas.Draw(mesh, &texture);
    }
}

}  // namespace

Pixels DrawModel(Model model, const Framing& framing, const Sources& sources) {
    Frame(model, framing);
    ToonCanvas canvas(framing.size);
    canvas.Draw(model.Merged());
    for (Joint& joint : model.joints) {
        if (joint.IsDecal()) DrawDecal(canvas, joint, framing.cells, sources);
    }
    // Comes after the decals, so that the outline is made with everything drawn.
    canvas.Outline(framing.outline);
    return canvas.Finish();
}

Pixels DrawPicture(const Source& source, const Sources& sources) {
    return DrawPicture(Value::Parse(source), sources, Framing().size, 0);
}

Pixels DrawPicture(const Value& picture, const Sources& sources, glm::ivec2 size, float turn) {
    // A key that is read below must be listed here too, or pictures that use it are refused.
    picture.AllowOnly("key model parts colors detail size yaw pitch outline pose cell focus height");
    ModelBuilder builder(sources, kFineness);
    Palette colors;
    // Each color is read with the palette so far, so the order in the document counts.
    for (const Value& color : picture["colors"].Items()) colors[color.Name()] = ReadColor(color, colors);
    const Value& key = picture["model"];
    // Without a model key, the picture itself is the model's document.
    Model model = key ? builder.Build(key.Text(), key.Where(), colors) : builder.BuildDocument(picture);
    ModelBuilder::Pose(model, picture["pose"]);

    Framing framing;
    // The size passed in is only a fallback for pictures that give none, whereas the turn is added
    // to any yaw: 30 with a turn of 90 gives 120.
    framing.size = glm::clamp(glm::ivec2(ReadVec2(picture["size"], size)), 1, kLargestSide);
    framing.yaw = picture["yaw"].NumberOr(framing.yaw) + turn;
    framing.pitch = picture["pitch"].NumberOr(framing.pitch);
    framing.outline = picture["outline"].NumberOr(framing.outline);
    if (picture["cell"]) framing.cells = picture["cell"].Numbers();
    framing.height = picture["height"].NumberOr(0);
    framing.focus = ReadVec3(picture["focus"]);
    return DrawModel(std::move(model), framing, sources);
}

}  // namespace bake
