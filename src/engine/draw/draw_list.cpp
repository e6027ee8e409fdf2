#include "engine/draw/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <SDL.h>

#include "engine/draw/draw_order.h"
#include "engine/draw/glyph_cache.h"
#include "engine/draw/sdl_terms.h"
#include "engine/draw/texture.h"

namespace foothill::inline engine {
namespace {

// Larger rotated quads take wrong texels on the software renderer, so they go out in pieces no larger than this.
constexpr float kLargestRotatedPiece = 256;
// Clipping a quad against four edges gives at most eight corners.
constexpr int kMostClippedCorners = 8;
// How many batches back a quad may go to join one of its texture, over batches that it does not touch.
constexpr int kBatchLookBack = 24;
// How many pieces of a run a quad is tested against one by one before it goes by the run's bounds.
constexpr std::size_t kMostPiecesTested = 32;

bool IsUpright(const Affine& transform) {
    return transform.x.y == 0 && transform.y.x == 0;
}

// Whether four corners in order lie on an upright rectangle, as those of a quad turned a quarter do.
bool OnUprightRectangle(const Vec2* pixels) {
    constexpr float kNear = 0.01f;
    const auto same = [](float a, float b) { return std::abs(a - b) < kNear; };
    const bool edge_across = same(pixels[0].y, pixels[1].y) && same(pixels[2].y, pixels[3].y) &&
                             same(pixels[1].x, pixels[2].x) && same(pixels[3].x, pixels[0].x);
    const bool edge_up = same(pixels[0].x, pixels[1].x) && same(pixels[2].x, pixels[3].x) &&
                         same(pixels[1].y, pixels[2].y) && same(pixels[3].y, pixels[0].y);
    return edge_across || edge_up;
}

}  // namespace

// A run is one draw call. Its buffers are kept from frame to frame, so that they stop growing once warm.
struct DrawList::Buffers {
    struct Run {
        const Texture* texture = nullptr;
        Blend blend = Blend::kAlpha;
        Rect bounds;               // in pixels, around every piece, a pixel wider on each side
        std::vector<Rect> pieces;  // the same for each piece, while there are few
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    // The run that a piece of `bounds` joins: the last one, or an earlier one of its texture and blend when the
    // piece touches none of the pieces of the runs after it, since drawing it before those then changes no pixel.
    Run& RunFor(const Texture* texture, Blend blend, const Rect& bounds) {
        for (int back = 0; back < std::min(used, kBatchLookBack); ++back) {
            Run& run = runs[used - 1 - back];
            if (run.texture == texture && run.blend == blend) return Grown(run, bounds);
            if (Touches(run, bounds)) break;
        }
        if (used == static_cast<int>(runs.size())) runs.emplace_back();
        Run& run = runs[used++];
        run.texture = texture;
        run.blend = blend;
        run.bounds = bounds;
        run.pieces.assign(1, bounds);
        return run;
    }

    // Piece by piece, as the bounds of a run of scattered pieces cover much that none of them does. A run of many
    // pieces is taken as its bounds, which keeps the test short and is only ever more careful.
    static bool Touches(const Run& run, const Rect& bounds) {
        if (!run.bounds.Overlaps(bounds)) return false;
        if (run.pieces.size() > kMostPiecesTested) return true;
        return std::ranges::any_of(run.pieces, [&](const Rect& piece) { return piece.Overlaps(bounds); });
    }

    static Run& Grown(Run& run, const Rect& bounds) {
        run.bounds = run.bounds.Union(bounds);
        if (run.pieces.size() <= kMostPiecesTested) run.pieces.push_back(bounds);
        return run;
    }

    std::vector<Run> runs;
    int used = 0;
};

DrawList::DrawList() : buffers_(std::make_unique<Buffers>()) {}

DrawList::~DrawList() = default;

void DrawList::Begin(const DrawEntry& entry, const Affine& to_pixels, Vec2i size) {
    to_pixels_ = to_pixels * entry.world;
    inverse_ = to_pixels_.Inverse();
    alpha_ = entry.alpha;
    target_ = {Vec2(0), Vec2(size)};
    clip_ = entry.clip ? std::optional(RoundedRect(to_pixels * *entry.clip).Intersection(target_)) : std::nullopt;
}

Rect DrawList::RoundedRect(const Rect& pixels) {
    return {glm::round(pixels.min), glm::round(pixels.max)};
}

Rect DrawList::VisibleArea() const {
    return inverse_ * (clip_ ? *clip_ : target_);
}

float DrawList::PixelsPerUnit() const {
    return std::min(glm::length(to_pixels_.x), glm::length(to_pixels_.y));
}

void DrawList::AddQuad(const Texture* texture, const Rect& area, const Rect& texels, Color tint, Blend blend) {
    if (IsUpright(to_pixels_)) {
        AddUpright(texture, to_pixels_ * area.min, to_pixels_ * area.max, {texels.min.x, texels.max.y},
                   {texels.max.x, texels.min.y}, tint, blend);
        return;
    }
    const Vec2 corners[4] = {area.min, {area.max.x, area.min.y}, area.max, {area.min.x, area.max.y}};
    const Vec2 corner_texels[4] = {{texels.min.x, texels.max.y}, texels.max, {texels.max.x, texels.min.y}, texels.min};
    AddCorners(texture, corners, corner_texels, tint, blend);
}

void DrawList::AddCorners(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&texels)[4], Color tint,
                          Blend blend) {
    Corner pixels[4];
    for (int i = 0; i < 4; ++i) pixels[i] = {to_pixels_ * corners[i], texels[i]};
    AddPieces(texture, pixels, tint, blend);
}

// Glyphs are rendered at the size that they cover on the target, so that text is sharp at any scale.
void DrawList::AddGlyph(char32_t character, Vec2 pen, const GlyphStyle& style, Color tint) {
    const float wanted_em = style.size * PixelsPerUnit();
    const int em = std::clamp(static_cast<int>(std::lround(wanted_em)), 1, GlyphCache::kLargestEm);
    const float units_per_pixel = style.size / static_cast<float>(em);
    const int outline = static_cast<int>(std::lround(style.outline / units_per_pixel));
    const GlyphImage& glyph = GlyphCache::Instance().Find(character, em, style.bold, outline);
    if (!glyph.page) return;
    const Vec2 top_left = pen + Vec2(glyph.offset) * units_per_pixel;
    const Vec2 size = Vec2(glyph.size) * units_per_pixel;
    const Rect area{{top_left.x, top_left.y - size.y}, {top_left.x + size.x, top_left.y}};
    AddQuad(glyph.page, area, {Vec2(glyph.texel), Vec2(glyph.texel + glyph.size)}, tint);
}

// The texels follow the corners as they are rounded, so that a tile is stretched by less than a pixel.
void DrawList::AddUpright(const Texture* texture, Vec2 a, Vec2 b, Vec2 texel_a, Vec2 texel_b, Color tint, Blend blend) {
    for (int axis = 0; axis < 2; ++axis) {
        if (a[axis] > b[axis]) {
            std::swap(a[axis], b[axis]);
            std::swap(texel_a[axis], texel_b[axis]);
        }
    }
    Rect pixels = RoundedRect({a, b});
    if (pixels.IsEmpty()) return;
    const Rect visible = pixels.Intersection(clip_ ? *clip_ : target_);
    if (visible.IsEmpty()) return;
    const Vec2 texel_per_pixel = (texel_b - texel_a) / pixels.Size();
    const Vec2 texel_min = texel_a + (visible.min - pixels.min) * texel_per_pixel;
    const Vec2 texel_max = texel_a + (visible.max - pixels.min) * texel_per_pixel;
    const Corner corners[4] = {{visible.min, texel_min},
                               {{visible.max.x, visible.min.y}, {texel_max.x, texel_min.y}},
                               {visible.max, texel_max},
                               {{visible.min.x, visible.max.y}, {texel_min.x, texel_max.y}}};
    Emit(texture, corners, 4, tint, blend);
}

void DrawList::AddPieces(const Texture* texture, const Corner (&corners)[4], Color tint, Blend blend) {
    const float across =
        std::max(glm::distance(corners[0].pixel, corners[1].pixel), glm::distance(corners[3].pixel, corners[2].pixel));
    const float up =
        std::max(glm::distance(corners[0].pixel, corners[3].pixel), glm::distance(corners[1].pixel, corners[2].pixel));
    const int columns = std::max(1, static_cast<int>(std::ceil(across / kLargestRotatedPiece)));
    const int rows = std::max(1, static_cast<int>(std::ceil(up / kLargestRotatedPiece)));
    const auto at = [&](float s, float t) {
        const auto mix = [&](auto member) {
            const auto bottom = Lerp(corners[0].*member, corners[1].*member, s);
            const auto top = Lerp(corners[3].*member, corners[2].*member, s);
            return Lerp(bottom, top, t);
        };
        return Corner{mix(&Corner::pixel), mix(&Corner::texel)};
    };
    for (int row = 0; row < rows; ++row) {
        const float t0 = static_cast<float>(row) / rows;
        const float t1 = static_cast<float>(row + 1) / rows;
        for (int column = 0; column < columns; ++column) {
            const float s0 = static_cast<float>(column) / columns;
            const float s1 = static_cast<float>(column + 1) / columns;
            const Corner piece[4] = {at(s0, t0), at(s1, t0), at(s1, t1), at(s0, t1)};
            EmitClipped(texture, piece, tint, blend);
        }
    }
}

// Cuts the piece down to the clip one edge at a time, so that clipped quads need no clip of the renderer's and
// stay in their batch.
void DrawList::EmitClipped(const Texture* texture, const Corner (&piece)[4], Color tint, Blend blend) {
    const Rect bounds = clip_ ? *clip_ : target_;
    std::array<Corner, kMostClippedCorners> corners;
    std::array<Corner, kMostClippedCorners> kept;
    std::copy(std::begin(piece), std::end(piece), corners.begin());
    int count = 4;
    const auto cut = [&](int axis, float limit, float side) {
        int kept_count = 0;
        for (int i = 0; i < count; ++i) {
            const Corner& from = corners[i];
            const Corner& to = corners[(i + 1) % count];
            const float from_in = (from.pixel[axis] - limit) * side;
            const float to_in = (to.pixel[axis] - limit) * side;
            if (from_in >= 0) kept[kept_count++] = from;
            if ((from_in >= 0) != (to_in >= 0)) {
                const float t = from_in / (from_in - to_in);
                kept[kept_count++] = {LerpUnclamped(from.pixel, to.pixel, t), LerpUnclamped(from.texel, to.texel, t)};
            }
        }
        std::copy_n(kept.begin(), kept_count, corners.begin());
        count = kept_count;
    };
    cut(0, bounds.min.x, 1);
    cut(0, bounds.max.x, -1);
    cut(1, bounds.min.y, 1);
    cut(1, bounds.max.y, -1);
    if (count < 3) return;
    // SDL's software renderer takes two triangles that make an upright rectangle for an upright copy of the picture,
    // which shows a quad turned by a quarter unturned; four triangles around its centre keep it turned.
    if (count == 4) {
        const Vec2 pixels[4] = {corners[0].pixel, corners[1].pixel, corners[2].pixel, corners[3].pixel};
        if (OnUprightRectangle(pixels)) {
            corners[4] = corners[0];
            Corner centre{(corners[0].pixel + corners[2].pixel) * 0.5f, (corners[0].texel + corners[2].texel) * 0.5f};
            std::copy_backward(corners.begin(), corners.begin() + 5, corners.begin() + 6);
            corners[0] = centre;
            count = 6;
        }
    }
    Emit(texture, corners.data(), count, tint, blend);
}

void DrawList::Emit(const Texture* texture, const Corner* corners, int count, Color tint, Blend blend) {
    // Blending and adding leave the target as it is when nothing is seen of the source.
    if (tint.a * alpha_ <= 0 && (blend == Blend::kAlpha || blend == Blend::kAdd)) return;
    Rect bounds{corners[0].pixel, corners[0].pixel};
    for (int i = 1; i < count; ++i) {
        bounds = {glm::min(bounds.min, corners[i].pixel), glm::max(bounds.max, corners[i].pixel)};
    }
    Buffers::Run& run = buffers_->RunFor(texture, blend, {bounds.min - Vec2(1), bounds.max + Vec2(1)});
    // Indices count from the run's first vertex, so that each run goes out on its own.
    const int first_vertex = static_cast<int>(run.vertices.size());
    const Vec2 texel_scale = texture ? 1.0f / Vec2(texture->Size()) : Vec2(0);
    const SDL_Color color{ColorByte(tint.r), ColorByte(tint.g), ColorByte(tint.b), ColorByte(tint.a * alpha_)};
    for (int i = 0; i < count; ++i) {
        const Vec2 texel = corners[i].texel * texel_scale;
        run.vertices.push_back({{corners[i].pixel.x, corners[i].pixel.y}, color, {texel.x, texel.y}});
    }
    for (int i = 1; i + 1 < count; ++i) {
        run.indices.insert(run.indices.end(), {first_vertex, first_vertex + i, first_vertex + i + 1});
    }
    last_page_ = texture;
    ++quads_;
}

void DrawList::Flush(SDL_Renderer* renderer) {
    Buffers& buffers = *buffers_;
    for (int i = 0; i < buffers.used; ++i) {
        Buffers::Run& run = buffers.runs[i];
        ++draw_calls_;
        if (renderer) {
            SDL_Texture* texture = run.texture ? run.texture->On(renderer) : nullptr;
            if (texture) {
                SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(SdlBlendMode(run.blend)));
            } else {
                SDL_SetRenderDrawBlendMode(renderer, static_cast<SDL_BlendMode>(SdlBlendMode(run.blend)));
            }
            SDL_RenderGeometry(renderer, texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        run.vertices.clear();
        run.indices.clear();
    }
    buffers.used = 0;
    last_page_ = nullptr;
}

}  // namespace foothill::inline engine
