#include "data/tables/row.h"

#include <stdexcept>

#include <fmt/core.h>

namespace foothill {

void ThrowMissingRow(std::string_view record, int id) {
    throw std::out_of_range(fmt::format("there is no {} row {}", record, id));
}

}  // namespace foothill
