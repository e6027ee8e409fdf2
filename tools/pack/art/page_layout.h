// Arranges rectangles on as few and as small pages as will hold them.
#pragma once

#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace foothill::pack {

struct Placement {
    size_t index = 0;  // Into the sizes that were given.
    glm::ivec2 corner{};
};

struct PageLayout {
    glm::ivec2 size{};
    std::vector<Placement> placements;
};

// Every size must fit a page by itself.
std::vector<PageLayout> LayOutPages(std::span<const glm::ivec2> sizes, int maxSide);

}  // namespace foothill::pack
