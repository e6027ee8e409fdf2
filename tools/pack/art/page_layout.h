// Arranges rectangles on as few and as small pages as will hold them.
#pragma once

#include <span>
#include <stdexcept>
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

// A rectangle that is drawn together with others. The rectangles of a group lie on pages of their own, those of one
// bundle on the same page, and one that is on every page is placed again on each page of its group. Whatever room
// the group leaves is filled with the rectangles of no group.
struct PageItem {
    glm::ivec2 size{};
    int group = -1;  // none when below 0
    int bundle = 0;  // within the group
    bool on_every_page = false;
};

// A bundle that does not fit a page beside the rectangles on every page of its group.
class BundleTooLarge : public std::length_error {
public:
    explicit BundleTooLarge(size_t item) : std::length_error("a bundle does not fit a page"), item(item) {}
    size_t item;  // the first rectangle of the bundle
};

std::vector<PageLayout> LayOutPages(std::span<const PageItem> items, int maxSide);

}  // namespace foothill::pack
