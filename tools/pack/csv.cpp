/*
 * Reads a CSV file into a header and rows of the same width. ReadCsv feeds libcsv one line at a
 * time, and the callbacks gather cells in row_ and move it to rows_ when the row ends. The line
 * number of row_ doubles as state: 0 means between rows, anything else is where the open row
 * began.
 */
#include "pack/csv.h"

#include <sstream>
#include <utility>

#include <csv.h>

#include "pack/content_error.h"

namespace foothill::pack {
namespace {

// Is fed line by line, because libcsv knows neither line numbers nor comments.
class RowParser {
public:
    explicit RowParser(std::string file) : file_(std::move(file)) { csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI); }
    // The parser owns a buffer that csv_free releases, so a copy would release it twice.
    RowParser(const RowParser&) = delete;
    RowParser& operator=(const RowParser&) = delete;
    ~RowParser() { csv_free(&parser_); }

    void Feed(const std::string& text, int line) {
        if (BetweenRows()) {
            // Skipped only between rows. Within a quoted cell that spans lines, a blank line or a
            // leading '#' is content.
            if (text.starts_with('#') || text.find_first_not_of(" \t\r\n") == std::string::npos) return;
            row_.line = line;
        }
        // libcsv stops at a mistake and returns how many bytes it got through, so a smaller count
        // is the error.
        if (csv_parse(&parser_, text.data(), text.size(), OnCell, OnRowEnd, this) != text.size()) {
            throw ContentError(file_, line, "a quote is out of place; quote the whole cell and double those inside");
        }
    }

    std::vector<CsvRow> Finish() {
        // An open quote swallows all that follows, so the start of the row is a better place to
        // report than the end of the file.
        if (!BetweenRows()) throw ContentError(file_, row_.line, "a quote is never closed");
        return std::move(rows_);
    }

private:
    bool BetweenRows() const { return row_.line == 0; }

    static void OnCell(void* text, size_t size, void* self) {
        static_cast<RowParser*>(self)->row_.cells.emplace_back(std::string_view(static_cast<char*>(text), size));
    }

    static void OnRowEnd(int, void* self) {
        auto& parser = *static_cast<RowParser*>(self);
        parser.rows_.push_back(std::exchange(parser.row_, {}));
    }

    std::string file_;
    csv_parser parser_{};
    CsvRow row_;
    std::vector<CsvRow> rows_;
};

}  // namespace

CsvFile ReadCsv(const Path& file) {
    CsvFile csv{.name = file.string()};
    RowParser parser(csv.name);
    std::istringstream lines(ReadFile(file));
    int line = 0;
    // getline drops the line break. Putting it back also ends the last row of a file that does not
    // close with one.
    for (std::string text; std::getline(lines, text);) parser.Feed(text + '\n', ++line);

    csv.rows = parser.Finish();
    if (csv.rows.empty()) throw ContentError(csv.name, 1, "there is no header");
    csv.header = std::move(csv.rows.front());
    csv.rows.erase(csv.rows.begin());
    for (const CsvRow& row : csv.rows) {
        if (row.cells.size() == csv.header.cells.size()) continue;
        throw ContentError(csv.name, row.line,
                           fmt::format("{} cells under a header of {}", row.cells.size(), csv.header.cells.size()));
    }
    return csv;
}

}  // namespace foothill::pack
