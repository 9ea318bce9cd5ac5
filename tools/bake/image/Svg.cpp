/*
 * Renders SVG text with the rsvg-convert tool, after settling two things in the text itself: a
 * base drawing to build on, and references to pictures, which become PNG files in the scratch
 * folder that also holds the drawing. Tags and attributes are found by plain text search rather
 * than an XML parser. Sheets of symbols are cut into standalone drawings that can be rendered the
 * same way.
 */
#include "bake/image/Svg.h"

#include "bake/image/Picture.h"

namespace bake {
namespace {

constexpr std::string_view kPicturePrefix = "\"picture:";
constexpr std::string_view kErrorLinePrefix = "on line ";
constexpr auto kNone = std::string::npos;

std::string TagAt(const std::string& text, size_t start) {
    return start == kNone ? "" : text.substr(start, text.find('>', start) + 1 - start);
}

std::string AttributeOf(const std::string& tag, const std::string& name) {
    for (size_t at = tag.find(name + "="); at != kNone; at = tag.find(name + "=", at + 1)) {
        const size_t quote = at + name.size() + 1;
        // The space before the name rules out longer names that end alike: looking for id in
        // data-id='a' id='b' passes over the first and returns b. Whichever quote opens the value
        // must also close it.
        if (std::isspace(tag[at - 1])) return tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
    }
    return "";
}

/// The base drawing with this one's elements added at its end.
std::string OverBase(const Source& drawing, const Sources& sources) {
    const std::string key = RootAttribute(drawing, "data-base");
    const Source* base = sources.Find("base.svg", key);
    if (!base) throw Problem(drawing.place, "unknown base drawing '" + key + "'");
    const size_t body = drawing.text.find('>', drawing.text.find("<svg")) + 1;
    // The base keeps its root tag and loses its closing one; the drawing loses its root tag and
    // supplies the closing one. Its elements come last and so paint over the base.
    return base->text.substr(0, base->text.rfind("</svg>")) + drawing.text.substr(body);
}

/// Draws the pictures that a drawing shows into files beside it, and points it at those.
std::string WithPictureFiles(const Source& drawing, const Sources& sources, const ScratchFolder& scratch) {
    std::string text = HasBase(drawing) ? OverBase(drawing, sources) : drawing.text;
    std::set<std::string> drawn;
    for (size_t at = text.find(kPicturePrefix); at != kNone; at = text.find(kPicturePrefix, at + 1)) {
        const size_t keyStart = at + kPicturePrefix.size(), keyEnd = text.find('"', keyStart);
        const std::string key = text.substr(keyStart, keyEnd - keyStart);
        const Source* picture = sources.Find("picture.yaml", key);
        if (!picture) throw Problem(drawing.place, "unknown picture '" + key + "'");
        if (drawn.insert(key).second) WriteFile(scratch.File(key + ".png"), DrawPicture(*picture, sources).ToPng());
        // Both quotes stay: "picture:cat" becomes "cat.png", a name relative to the drawing in the
        // same folder. A key shown several times is drawn once, but each mention is rewritten.
        text.replace(at + 1, keyEnd - at - 1, key + ".png");
    }
    return text;
}

}  // namespace

std::vector<Source> SplitSymbols(const Source& sheet) {
    const std::string& text = sheet.text;
    const size_t root = text.find("<svg"), end = text.rfind("</svg>");
    if (root == kNone || end == kNone) throw std::runtime_error("the <svg> element is not complete");
    const size_t bodyStart = root + TagAt(text, root).size();
    const std::string sheetScale = RootAttribute(sheet, "data-scale");

    std::vector<Source> drawings;
    for (size_t at = text.find("<symbol"); at != kNone; at = text.find("<symbol", at + 1)) {
        const std::string tag = TagAt(text, at);
        const std::vector<std::string> box = SplitWords(AttributeOf(tag, "viewBox"));
        if (box.size() != 4) continue;
        Source& drawing = drawings.emplace_back(sheet);
        drawing.key = AttributeOf(tag, "id");
        drawing.format = "svg";
        const std::string size = " width='" + box[2] + "' height='" + box[3] + "'";
        std::string start = "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'" + size;
        for (const std::string name : {"data-border", "data-pivot", "data-ppu", "data-scale"}) {
            // A missing attribute is written out empty, which reads back the same as a missing
            // one. Only the scale falls back to that of the sheet.
            const std::string value = AttributeOf(tag, name);
            start += " " + name + "='" + (value.empty() && name == "data-scale" ? sheetScale : value) + "'";
        }
        // The whole body goes into defs, where nothing is painted by itself, so a symbol can still
        // refer to gradients or shapes elsewhere in the sheet. A viewBox of 0 0 64 32 gives a
        // drawing of 64 by 32.
        drawing.text = text.substr(0, root) + start + "><defs>" + text.substr(bodyStart, end - bodyStart) +
                       "</defs><use href='#" + drawing.key + "'" + size + "/></svg>";
    }
    return drawings;
}

std::string RootAttribute(const Source& drawing, const std::string& name) {
    return drawing.format.ends_with("png") ? "" : AttributeOf(TagAt(drawing.text, drawing.text.find("<svg")), name);
}

float ScaleOf(const Source& drawing) {
    const std::string scale = RootAttribute(drawing, "data-scale");
    return scale.empty() ? 1 : std::stof(scale);
}

bool ShowsPictures(const Source& drawing) {
    return drawing.text.find(kPicturePrefix) != kNone;
}

bool HasBase(const Source& drawing) {
    return !RootAttribute(drawing, "data-base").empty();
}

Pixels RenderSvg(const Source& drawing, const Sources& sources) {
    const ScratchFolder scratch;
    const std::string svg = scratch.File("drawing.svg"), png = scratch.File("drawing.out");
    WriteFile(svg, WithPictureFiles(drawing, sources, scratch));
    try {
        RunTool({"rsvg-convert", "--zoom", std::to_string(ScaleOf(drawing)), "--output", png, svg});
    } catch (const std::runtime_error& error) {
        std::string message = error.what();
        if (const size_t file = message.find(svg); file != kNone) message.erase(0, file + svg.size() + 2);
        const size_t line = message.find(kErrorLinePrefix);
        const int number = line == kNone ? 1 : std::atoi(message.c_str() + line + kErrorLinePrefix.size());
        throw Problem({drawing.place.file, number}, message);
    }
    return Pixels::FromPng(ReadFile(png));
}

}  // namespace bake
