/*
 * Reads the CSV of each registered table into its SourceTable and gathers mistakes in `errors`, so
 * that one run can report many. The header is checked before a row is read, since rows are
 * imported by column name. The nested `errors.Try` calls set what a mistake costs: a bad header
 * drops the table's rows, a bad cell only its own row.
 */
#include <set>

#include "data/tables/record_import.h"
#include "pack/csv.h"
#include "pack/tables/table_set.h"

namespace foothill::pack {
namespace {

template <class T>
void CheckHeader(const CsvFile& csv) {
    std::set<std::string, std::less<>> seen;
    for (const std::string& column : csv.header.cells) {
        if (!HasFieldNamed<T>(column) || column == "Data") {
            throw ContentError(csv.name, csv.header.line,
                               fmt::format("a {} has no field \"{}\"", T::TypeName(), column));
        }
        // Both columns would be imported into the same field, and the later one would win.
        if (!seen.insert(column).second) {
            throw ContentError(csv.name, csv.header.line, fmt::format("the column \"{}\" comes twice", column));
        }
    }
}

template <class T>
T ReadRow(const CsvFile& csv, const CsvRow& source) {
    T row;
    // Cells are matched to the header by position, so a row needs at least as many cells as the
    // header.
    for (std::size_t column = 0; column < csv.header.cells.size(); ++column) {
        const std::string& name = csv.header.cells[column];
        try {
            ImportField(row, name, source.cells[column]);
        } catch (const std::invalid_argument& error) {
            throw ContentError(csv.name, source.line, fmt::format("{}: {}", name, error.what()));
        }
    }
    return row;
}

// Saves and lookups go by id, and a lookup takes the first row, so a second row of an id would never be seen.
template <class T>
void CheckIds(const SourceTable<T>& source, ErrorList& errors) {
    std::set<int> ids;
    for (const T& row : source.Rows()) {
        if (row.id == 0) errors.Add(source.Error(row, "a row needs an id other than 0"));
        if (!ids.insert(row.id).second) errors.Add(source.Error(row, fmt::format("the id {} is used twice", row.id)));
    }
}

template <class T>
void ReadTable(const Path& folder, SourceTable<T>& source, ErrorList& errors) {
    const Path file = folder / (T::TypeName() + ".csv");
    source.file = file.generic_string();
    SetField(source.table, source.table.Data, {});
    errors.Try([&] {
        if (!std::filesystem::exists(file)) throw ContentError(source.file, 1, "the table is missing");
        const CsvFile csv = ReadCsv(file);
        CheckHeader<T>(csv);
        for (const CsvRow& row : csv.rows) {
            errors.Try([&] {
                // If ReadRow throws, neither list grows, so `lines` keeps one entry for each row
                // in Data.
                source.table.Data.push_back(ReadRow<T>(csv, row));
                source.lines.push_back(row.line);
            });
        }
    });
    CheckIds(source, errors);
}

}  // namespace

TableSet ReadTables(const Path& folder, ErrorList& errors) {
    TableSet set;
    std::apply([&](auto&... table) { (ReadTable(folder, table, errors), ...); }, set.tables);
    return set;
}

}  // namespace foothill::pack
