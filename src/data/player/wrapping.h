// Sums of stored amounts, which a save file may have set to anything: they wrap round as 32-bit numbers do, and
// never overflow.
#pragma once

#include <cstdint>

namespace foothill {

constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

constexpr int WrapSub(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

}  // namespace foothill
