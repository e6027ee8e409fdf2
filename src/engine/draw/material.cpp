/*
 * Fills a quad with a repeated picture by cutting it into pieces, one quad in the draw list for
 * each. `Draw` measures in repeats, from the offset to the offset plus the tiling, and cuts both
 * axes at whole numbers. It then maps each piece to a place on the quad and to the texels it
 * shows.
 */
#include "engine/draw/material.h"

#include "engine/draw/atlas.h"
#include "engine/draw/texture.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {
namespace {

// The start of each repeat, in repeats, between `from` and `to`, ends included.
std::vector<float> Cuts(float from, float to) {
    // From 0.25 to 2.25 the cuts are 0.25, 1, 2 and 2.25, which make three pieces. The limit
    // allows 65 pieces, as 64 repeats that start partway through one need.
    std::vector<float> cuts{from};
    for (float cut = std::floor(from) + 1; cut < to && cuts.size() <= MaterialQuad::kMostRepeats; ++cut) {
        cuts.push_back(cut);
    }
    cuts.push_back(to);
    return cuts;
}

}  // namespace

void Material::SetSprite(const AtlasSprite& sprite) {
    // `Picture` prefers the texture to the page, so a texture left here would hide the sprite.
    texture = nullptr;
    page = sprite.page;
    texels = sprite.texels;
}

void MaterialQuad::Describe(Schema& schema) {
    schema.Add("size", &MaterialQuad::size)
        .Add("sprite", &MaterialQuad::sprite_name_, Names::kSprite)
        .Carry(&MaterialQuad::material);
}

// A material from a layout is the quad's own; one set in code may be shared.
void MaterialQuad::OnCreate() {
    if (sprite_name_.empty()) return;
    if (const AtlasSprite* sprite = Atlas::FindSprite(sprite_name_)) OwnMaterial().SetSprite(*sprite);
}

// The copy is made once; later calls return the same material. Without a shared material to copy,
// the quad gets a default one.
Material& MaterialQuad::OwnMaterial() {
    if (!own_) {
        material = std::make_shared<Material>(material ? *material : Material{});
        own_ = true;
    }
    return *material;
}

// Repeats count from the quad's bottom left; each piece shows the part of one repeat that falls on it.
void MaterialQuad::Draw(DrawList& list) const {
    if (!material) return;
    const Material& m = *material;
    const Texture* picture = m.Picture();
    const Rect whole = picture && m.texels.IsEmpty() ? Rect{Vec2(0), Vec2(picture->Size())} : m.texels;
    const Rect area = Bounds();
    const Vec2 tiling = glm::clamp(m.tiling, Vec2(-kMostRepeats), Vec2(kMostRepeats));
    const Vec2 from = m.offset;
    const Vec2 to = m.offset + tiling;
    // `place` divides by the tiling, so neither axis may be 0.
    if (tiling.x == 0 || tiling.y == 0) return;
    const std::vector<float> columns = Cuts(std::min(from.x, to.x), std::max(from.x, to.x));
    const std::vector<float> rows = Cuts(std::min(from.y, to.y), std::max(from.y, to.y));
    // With a tiling of 2 and an offset of 0.5, repeat 1 falls a quarter of the way along the quad.
    // A negative tiling runs the other way, with the lowest repeat at the far side.
    const auto place = [&](Vec2 repeats) { return area.min + (repeats - from) / tiling * area.Size(); };
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        for (std::size_t column = 0; column + 1 < columns.size(); ++column) {
            const Vec2 low(columns[column], rows[row]);
            const Vec2 high(columns[column + 1], rows[row + 1]);
            // Both ends are measured from the floor of the low one, so a piece from 1 to 2 shows
            // parts 0 to 1; the high end's own floor would make it 0 to 0.
            const Vec2 base = glm::floor(low);
            const Vec2 part_low = low - base;
            const Vec2 part_high = high - base;
            const Rect texels{
                {Lerp(whole.min.x, whole.max.x, part_low.x), Lerp(whole.max.y, whole.min.y, part_high.y)},
                {Lerp(whole.min.x, whole.max.x, part_high.x), Lerp(whole.max.y, whole.min.y, part_low.y)}};
            list.AddQuad(picture, {place(low), place(high)}, texels, m.color, m.blend);
        }
    }
}

}  // namespace foothill::inline engine
