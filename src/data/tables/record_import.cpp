/*
 * Parses the text of one cell into an int or a bool for ImportValue, which also builds its bytes
 * and enums on ParseInt.
 */
#include "data/tables/record_import.h"

#include <charconv>
#include <stdexcept>

namespace foothill {

int ParseInt(std::string_view cell) {
    if (cell.empty()) return 0;
    int number = 0;
    const char* end = cell.data() + cell.size();
    const auto [stop, error] = std::from_chars(cell.data(), end, number);
    // from_chars stops without an error at the first character that is no digit: "12a" yields 12,
    // and only the comparison with end refuses it.
    if (error != std::errc{} || stop != end)
        throw std::invalid_argument("not a whole number: \"" + std::string(cell) + "\"");
    return number;
}

bool ParseBool(std::string_view cell) {
    if (cell.empty() || cell == "0" || cell == "false") return false;
    if (cell == "1" || cell == "true") return true;
    throw std::invalid_argument("not a yes or no: \"" + std::string(cell) + "\"");
}

}  // namespace foothill
