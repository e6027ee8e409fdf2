/*
 * Hashes callback keys from the same three parts that equality compares, and numbers fresh
 * closures from 1 up.
 */
#include "core/callback.h"

#include <string_view>

namespace foothill {

std::size_t CallbackKey::Hash() const {
    // An empty key has a null kind, which must not reach the dereference below.
    if (IsEmpty()) return 0;
    const std::size_t operation_hash =
        std::hash<std::string_view>{}(std::string_view(reinterpret_cast<const char*>(operation), sizeof operation));
    return (std::hash<std::uintptr_t>{}(target)*31 + operation_hash) * 31 + std::type_index(*kind).hash_code();
}

std::uintptr_t NextFreshKey() {
    static std::uintptr_t last = 0;
    return ++last;
}

}  // namespace foothill
