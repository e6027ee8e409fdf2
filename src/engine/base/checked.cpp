/*
 * Builds the exceptions for failed checks, so that the templates in the header need neither fmt
 * nor the exception types.
 */
#include "engine/base/checked.h"

#include <stdexcept>

#include <fmt/core.h>

namespace foothill::inline engine {

void ThrowNone(std::string_view what) {
    throw std::logic_error(fmt::format("there is no {}", what));
}

void ThrowBadIndex(long long index, long long size) {
    throw std::out_of_range(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace foothill::inline engine
