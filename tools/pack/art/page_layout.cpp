#include "pack/art/page_layout.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace foothill::pack {
namespace {

constexpr int kSideStep = 128;

// Whether all of them fit. Those that do are marked.
bool PackSquare(std::vector<stbrp_rect>& rects, int side) {
    stbrp_context context;
    std::vector<stbrp_node> skyline(side);
    stbrp_init_target(&context, side, side, skyline.data(), side);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) != 0;
}

// Takes the rectangles that go on the next page out of the list.
PageLayout FillPage(std::vector<stbrp_rect>& rects, int maxSide) {
    for (int side = std::min(kSideStep, maxSide); !PackSquare(rects, side) && side < maxSide;) {
        side = std::min(side + kSideStep, maxSide);
    }
    PageLayout page;
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        page.placements.push_back({static_cast<size_t>(rect.id), {rect.x, rect.y}});
        page.size = glm::max(page.size, {rect.x + rect.w, rect.y + rect.h});
    }
    if (page.placements.empty()) throw std::length_error("a rectangle is larger than a page");
    std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
    return page;
}

}  // namespace

std::vector<PageLayout> LayOutPages(std::span<const glm::ivec2> sizes, int maxSide) {
    std::vector<stbrp_rect> rects;
    for (const glm::ivec2 size : sizes)
        rects.push_back({.id = static_cast<int>(rects.size()), .w = size.x, .h = size.y});
    std::vector<PageLayout> pages;
    while (!rects.empty()) pages.push_back(FillPage(rects, maxSide));
    return pages;
}

}  // namespace foothill::pack
