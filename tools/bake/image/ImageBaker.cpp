#include "bake/image/ImageBaker.h"

#include <nlohmann/json.hpp>

#include "bake/image/Picture.h"
#include "bake/image/Svg.h"
#include "bake/image/Turntable.h"

namespace bake {
namespace {

constexpr float kPixelsPerUnit = 100;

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

void AddSprite(const Source& source, Pixels image, Output& output) {
    const float scale = ScaleOf(source);
    std::vector<float> border = NumbersOf(source, "data-border", 4, 0);
    for (float& width : border) width *= scale;
    Json& entry = AddImage("sprite", source, std::move(image), output);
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
