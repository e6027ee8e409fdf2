/*
 * Draws the chosen sprites of one atlas, each with its name below, onto a single PNG. SpritesFor
 * finds the atlas and applies the filters, then Flow gives each sprite a cell wide enough for its
 * caption. The canvas is made only after the last cell is placed, since its size is not known
 * before.
 */
#include "pack/art/contact_sheet.h"

#include <algorithm>

#include <glm/common.hpp>

#include "pack/art/atlas_source.h"
#include "pack/art/canvas.h"
#include "pack/content_error.h"

namespace foothill::pack {
namespace {

constexpr int kWidth = 1600;
constexpr int kGap = 10;
constexpr int kCaptionHeight = 12;
constexpr int kLetterWidth = 7;
constexpr Texel kGrass{0x3b, 0xa6, 0x39, 0xff};
constexpr Texel kSpriteBounds{0xff, 0xff, 0xff, 0x14};
constexpr Texel kCaption{0xff, 0xff, 0xff, 0xff};

bool IsShown(const SpriteSource& sprite, const std::vector<std::string>& filters) {
    // The line break keeps a filter from matching across the end of the name and the start of the
    // file name.
    const std::string names = sprite.name + '\n' + Path(sprite.place).filename().string();
    return filters.empty() ||
           std::ranges::any_of(filters, [&](const auto& text) { return names.find(text) != names.npos; });
}

std::vector<SpriteSource> SpritesFor(const Path& content, const ContactSheet& request) {
    const std::vector<AtlasSource> atlases = FindAtlases(content);
    const auto atlas = std::ranges::find(atlases, request.atlas, &AtlasSource::name);
    if (atlas == atlases.end())
        throw ContentError(content.string(), fmt::format("there is no atlas '{}'", request.atlas));
    std::vector<SpriteSource> sprites = atlas->ReadSprites();
    std::erase_if(sprites, [&](const SpriteSource& sprite) { return !IsShown(sprite, request.filters); });
    if (sprites.empty()) throw ContentError(atlas->folder.string(), "no sprite passes the filter");
    return sprites;
}

// Sets cells from left to right and in rows, like words on a page.
class Flow {
public:
    glm::ivec2 Place(glm::ivec2 cell) {
        // A cell that is first in its row stays there even if it is too wide. With cells 700 wide,
        // two start at x 10 and 720; a third at 1430 would end at 2130, past 1600, so it opens a
        // new row below the lowest cell so far.
        if (cursor_.x > kGap && cursor_.x + cell.x > kWidth) cursor_ = {kGap, extent_.y};
        const glm::ivec2 corner = cursor_;
        cursor_.x += cell.x + kGap;
        extent_ = glm::max(extent_, corner + cell + kGap);
        return corner;
    }

    glm::ivec2 Extent() const { return extent_; }

private:
    glm::ivec2 cursor_{kGap};
    glm::ivec2 extent_{0};
};

}  // namespace

void WriteContactSheet(const Path& content, const ContactSheet& request, const Path& png) {
    const std::vector<SpriteSource> sprites = SpritesFor(content, request);
    Flow flow;
    std::vector<Area> areas;
    for (const SpriteSource& sprite : sprites) {
        // Rounded up so that no part of a texel is lost: 33 at zoom 1.5 gives 50.
        const glm::ivec2 size = glm::ceil(glm::vec2(sprite.texels) * request.zoom);
        const int captionWidth = static_cast<int>(sprite.name.size()) * kLetterWidth;
        areas.push_back({flow.Place({std::max(size.x, captionWidth), size.y + kCaptionHeight}), size});
    }

    Canvas canvas(flow.Extent());
    canvas.Fill({.size = flow.Extent()}, kGrass);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Area area = areas[i];
        canvas.Fill(area, kSpriteBounds);
        canvas.Draw(sprites[i], area);
        // The baseline is the bottom of the cell, so the tails of letters reach into the gap.
        canvas.Write(sprites[i].name, area.corner + glm::ivec2(0, area.size.y + kCaptionHeight), kCaptionHeight,
                     kCaption);
    }
    WriteFile(png, canvas.ToImage().ToPng());
}

}  // namespace foothill::pack
