/*
 * Splits a table's text into rows of cells in one pass, with a flag for being between quotation
 * marks, where commas and line breaks belong to the cell. The rows' widths are checked once all
 * are read.
 */
#include "bake/data/Csv.h"

namespace bake {

std::vector<CsvRow> ParseCsv(const Source& source) {
    // The extra line break ends a last row that lacks one, and keeps text[i + 1] within the text.
    const std::string text = source.text + '\n';
    std::vector<CsvRow> rows;
    Place place = source.place;
    CsvRow row{place, {""}};
    bool quoted = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') ++place.line;
        if (c == '"' && quoted && text[i + 1] == '"') {
            row.cells.back() += text[++i];
        } else if (c == '"' && (quoted || row.cells.back().empty())) {
            // A mark opens a quotation only in an empty cell; in 5" it stays text.
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            row.cells.emplace_back();
        } else if (c == '\n' && !quoted) {
            if (row.cells.size() > 1 || !row.cells[0].empty()) rows.push_back(std::move(row));
            row = {place, {""}};
        } else if (c != '\r') {
            row.cells.back() += c;
        }
    }
    if (quoted) throw Problem(row.place, "a quotation mark is not closed");
    for (const CsvRow& each : rows) {
        if (each.cells.size() == rows[0].cells.size()) continue;
        throw Problem(each.place, std::to_string(each.cells.size()) + " cells, but the heading has " +
                                      std::to_string(rows[0].cells.size()));
    }
    return rows;
}

}  // namespace bake
