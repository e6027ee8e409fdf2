// Splits sheets and families into sprites that can be drawn on their own.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "pack/files.h"

namespace foothill::pack {

class SvgDefinitions;

inline constexpr int kMaxPageSide = 2048;

// Left, top, right, bottom.
using Margins = std::array<float, 4>;

struct SpriteSource {
    std::string name;
    std::string place;
    std::string svg;  // A whole document.
    glm::vec2 size{};
    glm::ivec2 texels{};
    Margins border{};
    // Sprites of one page group are drawn together, so they share pages: a bundle (a family's row, or a whole sheet
    // that is no family) lies on one page, and a sprite on every page of its group is copied onto each.
    std::string page_group;
    std::string bundle;
    bool on_every_page = false;
};

// The sprites of a sheet; those of every row if it is a family.
std::vector<SpriteSource> ReadSheet(const Path& file, const SvgDefinitions& shared);

// A file that is one picture.
SpriteSource ReadPicture(const Path& file, const SvgDefinitions& shared);

}  // namespace foothill::pack
