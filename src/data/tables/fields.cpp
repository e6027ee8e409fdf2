/*
 * Turns a failed presence check into a runtime_error that names the record and field.
 */
#include "data/tables/fields.h"

#include <stdexcept>

#include <fmt/core.h>

namespace foothill {

void ThrowAbsentField(const std::string& record, std::string_view field) {
    throw std::runtime_error(fmt::format("a {} lacks its {}", record, field));
}

}  // namespace foothill
