// Whole-picture steps done by the program itself on 32-bit pixels in memory, for pictures whose pixels it reaches
// (those of a software renderer over a surface of its own). They give the picture that SDL's linear stretch and its
// blend modes give, in one pass over the pixels and with no picture in between.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/math.h"

namespace foothill::inline engine {

// Pixels of SDL's ARGB8888: one 32-bit word each, alpha in its top byte, rows `pitch` bytes apart.
struct PixelRows {
    std::uint8_t* bytes;
    Vec2i size;
    int pitch;
};

// Fills `to` with `from` stretched to its size: each pixel of `to` weighs the four pixels of `from` around the point
// that its centre falls on.
void StretchPixels(const PixelRows& from, const PixelRows& to);

// Adds `from`, stretched over all of `to` as above, to the colour of `to`, whose alpha stays. Each colour of `from`
// is multiplied by that of `modulate` and by its own alpha times that of `modulate` before it is stretched, which for
// an opaque `from` is what SDL's additive blend gives. Rows and runs of `to` that only black reaches are left alone.
// `scratch` is kept between calls to spare allocations.
void AddStretchedPixels(const PixelRows& from, const PixelRows& to, Color modulate,
                        std::vector<std::uint32_t>& scratch);

}  // namespace foothill::inline engine
