/*
 * Collects distinct messages in the order in which they first came and throws them as one error, a
 * line apart.
 */
#include "pack/content_error.h"

#include <algorithm>

#include <fmt/format.h>

namespace foothill::pack {

void ErrorList::Add(const std::exception& error) {
    if (std::ranges::find(messages_, error.what()) == messages_.end()) messages_.emplace_back(error.what());
}

void ErrorList::ThrowIfAny() const {
    if (!messages_.empty()) throw ContentError(fmt::to_string(fmt::join(messages_, "\n")));
}

}  // namespace foothill::pack
