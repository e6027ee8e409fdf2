// What a drawable draws into. Everything is given in its node's space; the list applies transform, alpha and clip.
#pragma once

#include "engine/base/math.h"
#include "engine/draw/font.h"

namespace foothill::inline engine {

class Texture;

enum class Blend { kAlpha, kAdd };

class DrawList {
public:
    // Shows `texels` (counted from the texture's top left) upright on `area`; with no texture, a plain colour.
    // An area whose min exceeds its max on an axis is mirrored on that axis.
    void AddQuad(const Texture* texture, const Rect& area, const Rect& texels, Color tint, Blend blend = Blend::kAlpha);
    // `pen` is on the baseline at the glyph's left.
    void AddGlyph(char32_t character, Vec2 pen, const GlyphStyle& style, Color tint);

    // The part of the node's plane that can be seen, so that a large drawable can leave out the rest.
    Rect VisibleArea() const;
};

}  // namespace foothill::inline engine
