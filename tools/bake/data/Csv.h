#pragma once

#include "bake/core/Sources.h"

namespace bake {

/// A row of a table, and where it starts.
struct CsvRow {
    Place place;
    std::vector<std::string> cells;
};

/// The rows, heading first and blank lines left out. Every row must have as many cells as the heading.
std::vector<CsvRow> ParseCsv(const Source& source);

}  // namespace bake
