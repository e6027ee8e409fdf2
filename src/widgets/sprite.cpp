/*
 * Finds a sprite's picture in an atlas and turns it into textured quads. Find looks the picture up
 * when the sprite is created or its name or atlas is set, and leaves null in `found_` when there
 * is none to draw. Pieces then cuts the picture up by mode, in the node's space and with the
 * texels of `found_`, and mirrors the result. Draw moves those texels to the place on the page it
 * draws from. Areas count y upwards while texel rows count down, so each step that pairs them
 * turns y over.
 */
#include "widgets/sprite.h"

#include "engine/scene/schema.h"

namespace foothill {
namespace {

// Tiling stops here, so that a tiny tile on a large area cannot flood the frame.
constexpr int kMostTiles = 4096;

// The part of `piece` inside `keep`, with its texels cut in proportion.
SpritePiece Cut(const SpritePiece& piece, const Rect& keep) {
    // The fractions run from the left and the bottom of the piece. Keeping the lowest 25 of a
    // piece 100 high gives a `to.y` of 0.25, which picks the last quarter of the texel rows. The
    // piece must have a size, as it is divided by.
    const Rect area = piece.area.Intersection(keep);
    const Vec2 size = piece.area.Size();
    const Vec2 from = (area.min - piece.area.min) / size;
    const Vec2 to = (area.max - piece.area.min) / size;
    const Vec2 texels = piece.texels.Size();
    // Texel rows count down from the top while the area's count up.
    return {area,
            {{piece.texels.min.x + texels.x * from.x, piece.texels.max.y - texels.y * to.y},
             {piece.texels.min.x + texels.x * to.x, piece.texels.max.y - texels.y * from.y}}};
}

// Three spans along one axis: the border before, the stretched middle, the border after.
struct Spans {
    // Four edges bound the three spans: span i runs from entry i to entry i + 1.
    float area[4];
    float texels[4];
};

// Borders that do not fit are shrunk together, so that a small sliced sprite keeps its shape.
Spans Slice(float area_min, float area_max, float before, float after, float texel_min, float texel_max,
            float density) {
    const float length = area_max - area_min;
    // Borders of 20 and 40 on a length of 30 are halved to 10 and 20, leaving no middle. The
    // texels are not cut, so the whole border is still shown, only smaller.
    const float shrink = before + after > length && before + after > 0 ? length / (before + after) : 1;
    return {{area_min, area_min + before * shrink, area_max - after * shrink, area_max},
            {texel_min, texel_min + before * density, texel_max - after * density, texel_max}};
}

}  // namespace

bool IsNoPicture(std::string_view name) {
    return name.empty() || name == "x" || name == "xx" || name == "xxx";
}

void Sprite::Describe(Schema& schema) {
    Widget::Describe(schema);
    schema.Add("src", &Sprite::name_, Names::kSprite)
        .Add("atlas", &Sprite::atlas_name_, Names::kAtlas)
        .Choice("mode", &Sprite::mode_, {"plain", "sliced", "tiled", "filled"})
        .Add("fill", &Sprite::fill_)
        .Choice("fillFrom", &Sprite::fill_from_, {"left", "right", "bottom", "top"})
        .Choice("flip", &Sprite::flip_, {"none", "x", "y", "xy"})
        .Choice("blend", &Sprite::blend_, {"alpha", "add"});
}

void Sprite::OnCreate() {
    // The names may have been filled in through the schema, which looks nothing up.
    Find();
}

void Sprite::SetSprite(std::string name) {
    if (name == name_) return;
    name_ = std::move(name);
    Find();
}

void Sprite::SetAtlas(std::string atlas) {
    atlas_name_ = std::move(atlas);
    Find();
}

void Sprite::Find() {
    const Atlas* atlas = atlas_name_.empty() ? nullptr : Atlas::Named(atlas_name_);
    // With no atlas named, the search is given null instead of an atlas.
    found_ = IsNoPicture(name_) ? nullptr : Atlas::FindSprite(name_, atlas);
    // A sprite that has never had a size takes its picture's.
    if (size_ == Vec2(0)) SnapToNominalSize();
}

void Sprite::SnapToNominalSize() {
    if (found_) SetSize(found_->size);
}

std::vector<SpritePiece> Sprite::Pieces(const Rect& visible) const {
    std::vector<SpritePiece> pieces;
    // Besides having nothing to show, a side of zero would be divided by when a piece is cut.
    if (!found_ || size_.x <= 0 || size_.y <= 0) return pieces;
    const Rect area = Area();
    switch (mode_) {
        case SpriteMode::kPlain:
            AddPlain(pieces, area);
            break;
        case SpriteMode::kSliced:
            AddSliced(pieces, area);
            break;
        case SpriteMode::kTiled:
            AddTiled(pieces, area, visible);
            break;
        case SpriteMode::kFilled:
            AddFilled(pieces, area);
            break;
    }
    // Mirroring comes last, because it leaves rectangles with their corners swapped, which the
    // cutting and the tests for emptiness above must not be given.
    for (SpritePiece& piece : pieces) piece.area = Flipped(piece.area);
    return pieces;
}

void Sprite::Draw(DrawList& list) const {
    if (!found_) return;
    const AtlasSprite& drawn = found_->On(list.LastPage());
    // The pieces carry texels measured from `found_`, but `drawn` may lie elsewhere. If one starts
    // at (10, 10) and the other at (110, 50), the pieces move by (100, 40). This counts on both
    // having the same size in texels.
    const Vec2 shift = drawn.texels.min - found_->texels.min;
    for (const SpritePiece& piece : Pieces(list.VisibleArea())) {
        list.AddQuad(drawn.page, piece.area, {piece.texels.min + shift, piece.texels.max + shift}, color_, blend_);
    }
}

Rect Sprite::Flipped(Rect piece) const {
    const Rect area = Area();
    const Vec2 sum = area.min + area.max;
    if (flip_ == Flip::kX || flip_ == Flip::kXY) {
        // In an area from 0 to 100, a piece from 10 to 30 becomes one from 90 to 70. The reversed
        // order is meant: the texels stay put, so swapping the corners mirrors the picture inside
        // the piece as well as its place.
        piece = {{sum.x - piece.min.x, piece.min.y}, {sum.x - piece.max.x, piece.max.y}};
    }
    if (flip_ == Flip::kY || flip_ == Flip::kXY) {
        piece = {{piece.min.x, sum.y - piece.min.y}, {piece.max.x, sum.y - piece.max.y}};
    }
    return piece;
}

void Sprite::AddPlain(std::vector<SpritePiece>& pieces, Rect area) const {
    // The texels leave out the trimmed margin, so the quad is drawn in by as much, scaled with the
    // sprite. A trim of 5 on a picture 50 wide drawn at 100 becomes 10.
    const Vec2 scale = area.Size() / found_->size;
    const Insets& trim = found_->trim;
    const Rect inner{area.min + Vec2(trim.left, trim.bottom) * scale, area.max - Vec2(trim.right, trim.top) * scale};
    pieces.push_back({inner, found_->texels});
}

void Sprite::AddSliced(std::vector<SpritePiece>& pieces, Rect area) const {
    const Insets& border = found_->border;
    const Rect& texels = found_->texels;
    // Borders are given in the picture's units, and this turns them into texels: 100 texels across
    // a size of 50 makes a border of 10 take 20 texels.
    const Vec2 density = texels.Size() / found_->size;
    const Spans x = Slice(area.min.x, area.max.x, border.left, border.right, texels.min.x, texels.max.x, density.x);
    // Texel rows run from the top, so the bottom border comes last among them.
    const Spans y = Slice(area.min.y, area.max.y, border.bottom, border.top, texels.min.y, texels.max.y, density.y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect piece{{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}};
            // Left out are borders of no width and a middle that the borders have squeezed away.
            if (piece.IsEmpty()) continue;
            // The spans count texels up from the bottom, so they are turned over within the
            // picture. With texels from 0 to 64 and a bottom border of 8, the lowest row takes
            // texels 56 to 64.
            const float texel_bottom = texels.max.y - (y.texels[row] - texels.min.y);
            const float texel_top = texels.max.y - (y.texels[row + 1] - texels.min.y);
            pieces.push_back({piece, {{x.texels[column], texel_top}, {x.texels[column + 1], texel_bottom}}});
        }
    }
}

void Sprite::AddTiled(std::vector<SpritePiece>& pieces, Rect area, const Rect& visible) const {
    const Insets& trim = found_->trim;
    const Vec2 tile = found_->size - Vec2(trim.left + trim.right, trim.top + trim.bottom);
    // The loops below step by the tile, and a step of zero would never end.
    if (tile.x < 1 || tile.y < 1) return;
    const Rect keep = area.Intersection(visible);
    int tiles = 0;
    for (float y = area.min.y; y < area.max.y; y += tile.y) {
        for (float x = area.min.x; x < area.max.x; x += tile.x) {
            const SpritePiece whole{Rect{{x, y}, Vec2(x, y) + tile}, found_->texels};
            // Tiles out of view are passed over before counting, so the limit applies to those
            // that may be seen.
            if (!whole.area.Overlaps(keep)) continue;
            if (++tiles > kMostTiles) return;
            // Cut to the sprite's area and not to the view: tiles 40 wide on a width of 100 end
            // with one of 20.
            pieces.push_back(Cut(whole, area));
        }
    }
}

void Sprite::AddFilled(std::vector<SpritePiece>& pieces, Rect area) const {
    if (fill_ <= 0) return;
    const Vec2 scale = area.Size() / found_->size;
    const Insets& trim = found_->trim;
    const SpritePiece whole{
        {area.min + Vec2(trim.left, trim.bottom) * scale, area.max - Vec2(trim.right, trim.top) * scale},
        found_->texels};
    const Vec2 size = area.Size();
    // The fill is a share of the whole area, trimmed margin included: 0.25 from the left on a
    // width of 200 keeps the first 50. A fill above 1 shows no more than the full picture, since
    // Cut stays within the piece.
    Rect keep = area;
    switch (fill_from_) {
        case FillOrigin::kLeft:
            keep.max.x = area.min.x + size.x * fill_;
            break;
        case FillOrigin::kRight:
            keep.min.x = area.max.x - size.x * fill_;
            break;
        case FillOrigin::kBottom:
            keep.max.y = area.min.y + size.y * fill_;
            break;
        case FillOrigin::kTop:
            keep.min.y = area.max.y - size.y * fill_;
            break;
    }
    const SpritePiece piece = Cut(whole, keep);
    // A small fill may reach no further than the trimmed margin, and then there is nothing to
    // draw.
    if (!piece.area.IsEmpty()) pieces.push_back(piece);
}

}  // namespace foothill
