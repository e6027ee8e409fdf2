// The redeem codes that a build accepts: three texts of seven capital letters, given when the game is built.
#pragma once

#include <array>
#include <string_view>

namespace foothill {

struct RedeemCodes {
    static constexpr int kCount = 3;
    static const std::array<std::string_view, kCount>& Accepted();
};

}  // namespace foothill
