// Draws SVG sprites and captions into an image.
#pragma once

#include <cairo.h>

#include "pack/art/image.h"
#include "pack/art/sheet.h"
#include "pack/handle.h"

namespace foothill::pack {

// Positions are in pixels from the top left corner, and later drawing lies over earlier drawing.
class Canvas {
public:
    explicit Canvas(glm::ivec2 size);

    void Fill(Area area, Texel colour);
    void Draw(const SpriteSource& sprite, Area area);
    void Write(const std::string& text, glm::ivec2 baseline, int height, Texel colour);

    Image ToImage() const;

private:
    void SetColour(Texel colour);

    glm::ivec2 size_;
    // Must stay declared before `cairo_`, because members are initialised in this order and the
    // context is created from the surface.
    Handle<cairo_surface_t, cairo_surface_destroy> surface_;
    Handle<cairo_t, cairo_destroy> cairo_;
};

Image Rasterise(const SpriteSource& sprite);

}  // namespace foothill::pack
