/*
 * Bakes sources that need little work: YAML documents and tables become JSON, fonts are looked up
 * on the system, and ready files pass through unchanged. Each Bake function adds one asset to the
 * output, and those with more to say about it write into the entry that AddAsset returns.
 * Templates and records share AddDocument, while copy sheets go through ParseCsv and MemberNameOf.
 */
#include "bake/data/DataBaker.h"

#include <nlohmann/json.hpp>

#include "bake/data/Csv.h"

namespace bake {
namespace {

constexpr const char* kSheetFolder = "Localised/Strings/CMS/";
constexpr const char* kLanguageTable = "SupportedLangs";
constexpr const char* kSystemFonts = "/usr/share/fonts";

// The key and the labels describe the asset, not its content, so they are taken out of the JSON;
// the labels go into the entry instead. The entry is returned for the caller to add to.
Json& AddDocument(const std::string& kind, const Source& source, const Value& document, Output& output) {
    if (!document.IsMap()) document.Fail("a " + kind + " is a map");
    Json json = document.ToJson();
    json.erase("key");
    json.erase("labels");
    // A template without a name takes the last part of its key: "ui/Popup" gives "Popup".
    if (kind == "template" && !json.contains("name")) json["name"] = Path(source.key).filename().string();
    Json& entry = output.AddAsset(kind, source.key, "json", json.dump());
    // Without labels the loop does not run, and the entry gets no "labels" member at all.
    for (const Value& label : document["labels"].Items()) entry["labels"].push_back(label.Text());
    return entry;
}

// Language codes must match the table exactly, case included. Other headings keep only their
// letters and digits, in lower case: "Sheet Key" becomes "sheetkey". Two headings that end up
// alike would share a member, and the later column would win.
std::string MemberNameOf(const std::string& column) {
    static const std::map<std::string, std::string> kLanguages = {{"en_GB", "englishunitedkingdom"},
                                                                  {"en_US", "englishunitedstates"},
                                                                  {"zh_Hans", "chinesesimplified"},
                                                                  {"zh_Hant", "chinesetraditional"},
                                                                  {"fr", "french"},
                                                                  {"de", "german"},
                                                                  {"it", "italian"},
                                                                  {"ko", "korean"},
                                                                  {"pt_BR", "portuguesebrazil"},
                                                                  {"ru", "russian"},
                                                                  {"es_419", "spanishlatinamerica"},
                                                                  {"es", "spanish"},
                                                                  {"tr", "turkish"},
                                                                  {"pl", "polish"}};
    if (kLanguages.contains(column)) return kLanguages.at(column);
    std::string name;
    // The character is unsigned because isalnum and tolower are undefined for negative values.
    for (const unsigned char c : column) {
        if (std::isalnum(c)) name += static_cast<char>(std::tolower(c));
    }
    return name;
}

}  // namespace

void BakeScene(const Source& source, const Sources&, Output& output) {
    const Value document = Value::Parse(source);
    if (!document.IsList()) document.Fail("a scene is a list of nodes");
    output.AddAsset("scene", source.key, "json", document.ToJson().dump());
}

void BakeTemplate(const Source& source, const Sources&, Output& output) {
    AddDocument("template", source, Value::Parse(source), output);
}

void BakeRecord(const Source& source, const Sources&, Output& output) {
    const Value document = Value::Parse(source);
    // Read before anything is added, so a record without a type fails and leaves no asset behind.
    // The type stays in the JSON and is repeated in the entry.
    const std::string type = document.Required("type").Text();
    AddDocument("record", source, document, output)["type"] = type;
}

void BakeCopySheet(const Source& source, const Sources&, Output& output) {
    const std::vector<CsvRow> rows = ParseCsv(source);
    Json data = Json::array();
    // Row 0 is the heading. ParseCsv has made sure that the rows are equally wide, so the
    // heading's columns fit them all. The heading "Key,fr" and the row "OK,Oui" give {"key": "OK",
    // "french": "Oui"}.
    for (size_t row = 1; row < rows.size(); ++row) {
        Json& cells = data.emplace_back();
        for (size_t column = 0; column < rows[0].cells.size(); ++column) {
            cells[MemberNameOf(rows[0].cells[column])] = rows[row].cells[column];
        }
    }
    // Only the last part of the key names the sheet, so "copy/shop" and "text/shop" would both be
    // "Shop" and get the same asset key.
    std::string name = Path(source.key).filename().string();
    name[0] = static_cast<char>(std::toupper(name[0]));
    // The table of languages has a type of its own, compared after the first letter is raised;
    // other sheets are "Copy".
    const std::string type = name == kLanguageTable ? name : "Copy";
    const Json sheet = {{"type", type}, {"SheetName", source.path}, {"WorksheetName", name}, {"dataArray", data}};
    output.AddAsset("record", kSheetFolder + name, "json", sheet.dump())["type"] = type;
}

void BakeFont(const Source& source, const Sources&, Output& output) {
    const Value document = Value::Parse(source);
    document.AllowOnly("key file");
    const Value& file = document.Required("file");
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kSystemFonts)) {
        const Path& path = entry.path();
        // The file name must match in full, with its extension. The first match in the walk is
        // taken, and the extension without its dot becomes the asset's format.
        if (path.filename() != file.Text()) continue;
        output.AddAsset("font", source.key, path.extension().string().substr(1), ReadFile(path));
        return;
    }
    file.Fail("the font '" + file.Text() + "' is not installed");
}

void BakeAsItIs(const Source& source, const Sources&, Output& output) {
    static const std::map<std::string, std::string> kKinds = {{"glb", "mesh"},   {"ttf", "font"}, {"mp4", "video"},
                                                              {"webm", "video"}, {"txt", "text"}, {"json", "text"}};
    // A format that is not in the table makes at() throw std::out_of_range, so a new one that is
    // sent here needs a row above.
    output.AddAsset(kKinds.at(source.format), source.key, source.format, source.text);
}

}  // namespace bake
