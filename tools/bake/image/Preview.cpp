/*
 * Draws the named models, pictures and drawings one after another, lays them out on one sheet and
 * writes that as a PNG. Models also add a line to the returned report; the other kinds leave no
 * trace there. A key without any match throws before the file is written.
 */
#include "bake/image/Preview.h"

#include <algorithm>
#include <sstream>

#include "bake/image/Picture.h"
#include "bake/image/Svg.h"
#include "bake/model/ModelBuilder.h"

namespace bake {
namespace {

constexpr int kColumns = 4, kCellSize = 400;
constexpr float kOutline = 2;
// Opaque, as blending keeps the alpha of what lies below.
const Pixels::Pixel kBackground(0xCF, 0xE8, 0xF7, 0xFF);

void Describe(const std::string& key, const Mesh& mesh, std::ostream& report) {
    const auto [min, max] = mesh.Measure();
    report.precision(3);
    report << key << ": " << mesh.TriangleCount() << " triangles, x " << min.x << ".." << max.x << ", y " << min.y
           << ".." << max.y << ", z " << min.z << ".." << max.z << '\n';
}

// The largest width and height among the images set the cell, so nothing overlaps. Six images in 4
// columns need (6 + 3) / 4 = 2 rows.
Pixels ContactSheet(const std::vector<Pixels>& images) {
    glm::ivec2 cell(1);
    for (const Pixels& image : images) cell = glm::max(cell, image.Size());
    const int count = static_cast<int>(images.size());
    Pixels sheet(cell * glm::ivec2(std::min(count, kColumns), (count + kColumns - 1) / kColumns), kBackground);
    for (int i = 0; i < count; ++i) sheet.Overlay(images[i], cell * glm::ivec2(i % kColumns, i / kColumns));
    return sheet;
}

}  // namespace

std::string WritePreview(const Sources& sources, std::string keys, const Path& file) {
    std::ranges::replace(keys, ',', ' ');
    const std::vector<std::string> list = SplitWords(keys);
    // A key on its own gets four yaws, but these turn only models; a lone picture or drawing still
    // yields one image.
    const std::vector<float> yaws = list.size() == 1 ? std::vector<float>{0, 35, 90, 200} : std::vector<float>{30};
    std::vector<Pixels> images;
    std::ostringstream report;
    for (const std::string& key : list) {
        // Looked up early, but used only once the key has matched neither a model nor a picture,
        // so those win when names coincide.
        const Source* drawing = sources.Find("svg", key);
        if (sources.Find("model.yaml", key)) {
            const Model model = ModelBuilder(sources).Build(key, {});
            Describe(key, model.Merged(), report);
            for (const float yaw : yaws) {
                images.push_back(
                    DrawModel(model, {.size = glm::ivec2(kCellSize), .yaw = yaw, .outline = kOutline}, sources));
            }
        } else if (const Source* picture = sources.Find("picture.yaml", key)) {
            images.push_back(DrawPicture(*picture, sources));
        } else if (drawing || (drawing = sources.Find("texture.svg", key))) {
            images.push_back(RenderSvg(*drawing, sources));
        } else {
            throw std::runtime_error("no model, picture or drawing is called '" + key + "'");
        }
    }
    WriteFile(file, ContactSheet(images).ToPng());
    return report.str();
}

}  // namespace bake
