// The choices for the look of the player's own figure; sprite names are built from them.
#pragma once

#include <array>

#include "engine/base/math.h"

namespace foothill {

struct HeroBodyData {
    static constexpr std::array BodyColor{"light", "brown", "black"};
    static constexpr std::array Hairstyles{"big_bun", "small_hair", "bunned_strands", "radical_curve", "bald"};
    static constexpr std::array HairColor{"black", "blonde", "blue",   "brown_dark", "brown_light",
                                          "green", "pink",   "purple", "red",        "white"};
    static constexpr std::array shirtColor{"black",  "blue_light", "brown", "green_dark", "green_light",
                                           "orange", "pink",       "red",   "white",      "yellow"};
    // For the legs too.
    static constexpr std::array ShoesColor{
        Color::Bytes(255, 255, 255), Color::Bytes(0, 0, 0),       Color::Bytes(200, 0, 0),
        Color::Bytes(131, 131, 255), Color::Bytes(0, 200, 0),     Color::Bytes(255, 173, 127),
        Color::Bytes(255, 235, 4),   Color::Bytes(255, 115, 255), Color::Bytes(188, 188, 0)};
};

}  // namespace foothill
