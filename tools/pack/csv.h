// A CSV file with a header, whose rows remember their lines.
#pragma once

#include <string>
#include <vector>

#include "pack/files.h"

namespace foothill::pack {

struct CsvRow {
    int line = 0;
    std::vector<std::string> cells;
};

struct CsvFile {
    std::string name;
    CsvRow header;
    std::vector<CsvRow> rows;  // Each has as many cells as the header.
};

// Skips blank lines and those that start with '#'. Spaces round a cell are dropped unless it is quoted.
CsvFile ReadCsv(const Path& file);

}  // namespace foothill::pack
