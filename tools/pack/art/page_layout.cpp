#include "pack/art/page_layout.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <glm/common.hpp>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace foothill::pack {
namespace {

constexpr int kSideStep = 128;

using Rects = std::vector<stbrp_rect>;

stbrp_rect RectOf(size_t index, glm::ivec2 size) {
    return {.id = static_cast<int>(index), .w = size.x, .h = size.y};
}

// A square page that rectangles are packed onto, one lot after another.
class Square {
public:
    explicit Square(int side) : skyline_(side) { stbrp_init_target(&context_, side, side, skyline_.data(), side); }
    // Whether all of them fit. Those that do are marked.
    bool Pack(Rects& rects) {
        return rects.empty() || stbrp_pack_rects(&context_, rects.data(), static_cast<int>(rects.size())) != 0;
    }

private:
    stbrp_context context_{};
    std::vector<stbrp_node> skyline_;
};

// Adds the marked rectangles to the page and takes them out of the list.
void Take(Rects& rects, PageLayout& page) {
    for (const stbrp_rect& rect : rects) {
        if (!rect.was_packed) continue;
        page.placements.push_back({static_cast<size_t>(rect.id), {rect.x, rect.y}});
        page.size = glm::max(page.size, {rect.x + rect.w, rect.y + rect.h});
    }
    std::erase_if(rects, [](const stbrp_rect& rect) { return rect.was_packed; });
}

// Takes the rectangles that go on the next page out of the list, on the smallest square that holds them all or, when
// none holds them all, on the largest.
PageLayout FillPage(Rects& rects, int maxSide) {
    for (int side = std::min(kSideStep, maxSide); !Square(side).Pack(rects) && side < maxSide;) {
        side = std::min(side + kSideStep, maxSide);
    }
    PageLayout page;
    Take(rects, page);
    if (page.placements.empty()) throw std::length_error("a rectangle is larger than a page");
    return page;
}

std::vector<PageLayout> FillPages(Rects rects, int maxSide) {
    std::vector<PageLayout> pages;
    while (!rects.empty()) pages.push_back(FillPage(rects, maxSide));
    return pages;
}

struct Group {
    Rects on_every_page;
    std::vector<Rects> bundles;
    std::map<int, size_t> bundle_numbers;
};

bool FitOnePage(Rects rects, int side) {
    return Square(side).Pack(rects);
}

// As many of the group's bundles from `next` on as fit one page beside those on every page, and then as many of the
// rectangles of no group as fit what room is left. Answers the bundle after the last that was placed.
size_t FillGroupPage(const Group& group, size_t next, Rects& rest, int maxSide, PageLayout& page) {
    Rects rects = group.on_every_page;
    size_t end = next;
    for (; end < group.bundles.size(); ++end) {
        Rects more = rects;
        more.insert(more.end(), group.bundles[end].begin(), group.bundles[end].end());
        if (!FitOnePage(more, maxSide)) break;
        rects = std::move(more);
    }
    if (end == next) {
        const Rects& bundle = group.bundles[next].empty() ? group.on_every_page : group.bundles[next];
        throw BundleTooLarge(static_cast<size_t>(bundle.front().id));
    }
    Square square(maxSide);
    square.Pack(rects);
    Take(rects, page);
    square.Pack(rest);
    Take(rest, page);
    return end;
}

}  // namespace

std::vector<PageLayout> LayOutPages(std::span<const glm::ivec2> sizes, int maxSide) {
    Rects rects;
    for (const glm::ivec2 size : sizes) rects.push_back(RectOf(rects.size(), size));
    return FillPages(std::move(rects), maxSide);
}

std::vector<PageLayout> LayOutPages(std::span<const PageItem> items, int maxSide) {
    std::map<int, Group> groups;
    Rects rest;
    for (size_t i = 0; i < items.size(); ++i) {
        const PageItem& item = items[i];
        const stbrp_rect rect = RectOf(i, item.size);
        if (item.group < 0) {
            rest.push_back(rect);
            continue;
        }
        Group& group = groups[item.group];
        if (item.on_every_page) {
            group.on_every_page.push_back(rect);
            continue;
        }
        const auto [number, added] = group.bundle_numbers.emplace(item.bundle, group.bundles.size());
        if (added) group.bundles.emplace_back();
        group.bundles[number->second].push_back(rect);
    }
    std::vector<PageLayout> pages;
    for (auto& [id, group] : groups) {
        // A group of nothing but what is on every page still has a page.
        if (group.bundles.empty()) group.bundles.emplace_back();
        for (size_t next = 0; next < group.bundles.size();) {
            next = FillGroupPage(group, next, rest, maxSide, pages.emplace_back());
        }
    }
    std::ranges::move(FillPages(std::move(rest), maxSide), std::back_inserter(pages));
    return pages;
}

}  // namespace foothill::pack
