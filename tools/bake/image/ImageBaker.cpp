#include "bake/image/ImageBaker.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "bake/image/Picture.h"
#include "bake/image/Svg.h"
#include "bake/image/Turntable.h"

namespace bake {
namespace {

constexpr float kPixelsPerUnit = 100;
/// An outline hugs a sprite in columns about this wide, and never more of them than this.
constexpr int kColumnWidth = 48;
constexpr int kMostColumns = 24;
/// How far past its last visible pixel a sprite may still show: the bilinear neighbour of the smallest level that
/// a picture in perspective has, a quarter of its sheet, on the half-size sheet an eighth of this picture.
constexpr int kFilterReach = 16;
/// A sprite gets an outline only if that leaves out at least this share of its rectangle.
constexpr float kLeastSaving = 0.1f;

Pixels Render(const Source& source, const Sources& sources) {
    return source.format.ends_with("png") ? Pixels::FromPng(source.text) : RenderSvg(source, sources);
}

/// An attribute's numbers; a single one stands for all.
std::vector<float> NumbersOf(const Source& source, const std::string& name, size_t count, float fallback) {
    std::vector<float> numbers;
    for (const std::string& word : SplitWords(RootAttribute(source, name))) numbers.push_back(std::stof(word));
    if (numbers.size() <= 1) numbers.resize(count, numbers.empty() ? fallback : float{numbers[0]});
    if (numbers.size() != count) throw Problem(source.place, name + " takes " + std::to_string(count) + " numbers");
    return numbers;
}

Json& AddImage(const std::string& kind, const Source& source, Pixels image, Output& output) {
    image.BleedColors();
    Json& entry = output.AddAsset(kind, source.key, "png", image.ToPng());
    entry["size"] = {image.Size().x, image.Size().y};
    return entry;
}

/// Where a sprite can show, as the edges of columns across it: for each, its x and the bottom and top of what shows
/// there, all 0..1 of the sprite with y upwards. Empty where that would spare little of the rectangle. The shared
/// edges of neighbouring columns take the larger span of the two, so that no column cuts what the next one shows
/// and the strip has no seams.
std::vector<float> OutlineOf(const Pixels& image) {
    const glm::ivec2 size = image.Size();
    const int columns = std::clamp(size.x / kColumnWidth, 1, kMostColumns);
    std::vector<glm::ivec2> spans;  // rows from the bottom, the first shown and the one after the last
    for (int column = 0; column < columns; ++column) {
        const int from = std::max(column * size.x / columns - kFilterReach, 0);
        const int to = std::min((column + 1) * size.x / columns + kFilterReach, size.x);
        glm::ivec2 span(size.y, 0);
        for (int y = 0; y < size.y; ++y) {
            for (int x = from; x < to; ++x) {
                if (image.At(x, size.y - 1 - y).a == 0) continue;
                span = {std::min(span.x, y), y + 1};
                break;
            }
        }
        spans.push_back(span.y > span.x ? glm::clamp(span + glm::ivec2(-kFilterReach, kFilterReach), 0, size.y) : span);
    }
    std::vector<float> outline;
    // Twice the rows that the strip covers, summed over its columns: each is a trapezoid between two edges.
    int64_t doubledRows = 0;
    int lastHeight = 0;
    for (int edge = 0; edge <= columns; ++edge) {
        const glm::ivec2 left = spans[std::max(edge - 1, 0)], right = spans[std::min(edge, columns - 1)];
        glm::ivec2 span(std::min(left.x, right.x), std::max(left.y, right.y));
        if (span.x > span.y) span = glm::ivec2(0);
        outline.insert(outline.end(), {float(edge) / columns, float(span.x) / size.y, float(span.y) / size.y});
        if (edge > 0) doubledRows += lastHeight + span.y - span.x;
        lastHeight = span.y - span.x;
    }
    const float area = static_cast<float>(doubledRows) / (2.0f * columns * size.y);
    return area <= 1 - kLeastSaving ? outline : std::vector<float>{};
}

void AddSprite(const Source& source, Pixels image, Output& output) {
    const float scale = ScaleOf(source);
    std::vector<float> border = NumbersOf(source, "data-border", 4, 0);
    for (float& width : border) width *= scale;
    const std::vector<float> outline = border == std::vector<float>(4, 0) ? OutlineOf(image) : std::vector<float>{};
    Json& entry = AddImage("sprite", source, std::move(image), output);
    if (!outline.empty()) entry["outline"] = outline;
    entry["border"] = border;
    entry["pivot"] = NumbersOf(source, "data-pivot", 2, 0.5f);
    entry["ppu"] = NumbersOf(source, "data-ppu", 1, kPixelsPerUnit)[0] * scale;
}

}  // namespace

void BakeSprite(const Source& source, const Sources& sources, Output& output) {
    AddSprite(source, Render(source, sources), output);
}

void BakePicture(const Source& source, const Sources& sources, Output& output) {
    AddSprite(source, DrawPicture(source, sources), output);
}

void BakeTexture(const Source& source, const Sources& sources, Output& output) {
    const bool repeats = RootAttribute(source, "data-wrap") == "repeat";
    AddImage("texture", source, Render(source, sources), output)["wrap"] = repeats ? "repeat" : "clamp";
}

void BakeStreamedFile(const Source& source, const Sources& sources, Output& output) {
    if (source.path.ends_with(".png.svg")) {
        output.AddFile(Path(source.path).replace_extension().string(), RenderSvg(source, sources).ToPng());
    } else if (source.path.ends_with(".mp4.yaml")) {
        output.AddFile(Path(source.path).replace_extension().string(), FilmTurntable(source, sources));
    } else {
        output.AddFile(source.path, source.text);
    }
}

}  // namespace bake
