/*
 * Turns a colour written as hexadecimal text into a Color, reading two digits for each channel and
 * ignoring what follows the sixth.
 */
#include "data/player/battle_config.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace foothill {

Color BattleConfig::HexToColor(std::string_view hex) {
    const auto refuse = [&] { throw std::invalid_argument("not a colour: " + std::string(hex)); };
    const auto channel = [&](std::size_t at) {
        if (hex.size() < at + 2) refuse();
        int value = 0;
        const char* first = hex.data() + at;
        const auto [stop, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character it cannot use: "4G" gives 4 without an
        // error, and only the stop position reveals it.
        if (error != std::errc{} || stop != first + 2) refuse();
        return value;
    };
    return Color::Bytes(channel(0), channel(2), channel(4));
}

}  // namespace foothill
