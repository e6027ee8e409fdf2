// What a drawable draws into. Everything is given in its node's space; the list applies transform, alpha and clip.
//
// Quads go out in batches: one draw call for each run of quads from one texture page with one blend. A quad joins an
// earlier run of its page when it touches none of the quads drawn after that run, which changes no pixel. Upright
// quads are clipped by their corners and have their edges on whole pixels, so that adjoining tiles leave no gaps.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/math.h"
#include "engine/draw/font.h"

struct SDL_Renderer;

namespace foothill::inline engine {

class Texture;
struct DrawEntry;

// The built-in modes that every renderer has, the software one included: colours are never premultiplied.
enum class Blend { kAlpha, kAdd, kMultiply, kNone };

class DrawList {
public:
    DrawList();
    ~DrawList();
    DrawList(const DrawList&) = delete;
    DrawList& operator=(const DrawList&) = delete;

    // Shows `texels` (counted from the texture's top left) upright on `area`; with no texture, a plain colour.
    // An area whose min exceeds its max on an axis is mirrored on that axis.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& texels, Color tint, Blend blend = Blend::kAlpha);
    // Any four corners, counterclockwise from the bottom left, with the texels at those corners.
    void AddCorners(const Texture* texture, const Vec2 (&corners)[4], const Vec2 (&texels)[4], Color tint,
                    Blend blend = Blend::kAlpha);
    // `pen` is on the baseline at the glyph's left.
    void AddGlyph(char32_t character, Vec2 pen, const GlyphStyle& style, Color tint);

    // The texture of the quad added last, none at the start of a frame. A sprite with copies on several pages is drawn
    // from this one when it can, so that it joins the batch before it.
    const Texture* LastPage() const { return last_page_; }
    // The part of the node's plane that can be seen, so that a large drawable can leave out the rest.
    Rect VisibleArea() const;
    // How many pixels one unit of the node's space covers, at least.
    float PixelsPerUnit() const;

    // For the renderer: what follows is drawn for `entry` through `to_pixels` (the world to the target's pixels)
    // into a target of `size` pixels.
    void Begin(const DrawEntry& entry, const Affine& to_pixels, Vec2i size);
    // Sends what was added and empties the list. With no renderer it only counts the draw calls.
    void Flush(SDL_Renderer* renderer);
    // Since the list was made.
    int DrawCalls() const { return draw_calls_; }
    int QuadCount() const { return quads_; }

private:
    struct Buffers;
    struct Corner {
        Vec2 pixel;
        Vec2 texel;
    };

    static Rect RoundedRect(const Rect& pixels);
    void AddUpright(const Texture* texture, Vec2 a, Vec2 b, Vec2 texel_a, Vec2 texel_b, Color tint, Blend blend);
    void AddPieces(const Texture* texture, const Corner (&corners)[4], Color tint, Blend blend);
    void EmitClipped(const Texture* texture, const Corner (&piece)[4], Color tint, Blend blend);
    void Emit(const Texture* texture, const Corner* corners, int count, Color tint, Blend blend);

    std::unique_ptr<Buffers> buffers_;
    Affine to_pixels_;
    Affine inverse_;
    float alpha_ = 1;
    Rect target_;               // in pixels
    std::optional<Rect> clip_;  // in pixels
    const Texture* last_page_ = nullptr;
    int draw_calls_ = 0;
    int quads_ = 0;
};

}  // namespace foothill::inline engine
