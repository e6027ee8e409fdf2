// Whole-picture steps done by the program itself on 32-bit pixels in memory, for pictures whose pixels it reaches
// (those of a software renderer over a surface of its own). They give, to a level or two, the pictures that SDL's
// linear stretch and blend modes give, with no whole-size picture in between.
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

// A picture of such pixels that owns them.
class PixelPicture {
public:
    explicit PixelPicture(Vec2i size)
        : size_(size), pixels_(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y)) {}

    PixelRows Rows() { return {reinterpret_cast<std::uint8_t*>(pixels_.data()), size_, size_.x * 4}; }
    std::vector<std::uint32_t>& Pixels() { return pixels_; }

private:
    Vec2i size_;
    std::vector<std::uint32_t> pixels_;
};

// Fills `to` with `from` stretched to its size: each pixel of `to` weighs the four pixels of `from` around the point
// that its centre falls on.
void StretchPixels(const PixelRows& from, const PixelRows& to);

// Multiplies each channel of `to` by that of `by`, a picture of the same size, as SDL's multiplying blend does for an
// opaque `by`.
void MultiplyPixels(const PixelRows& by, const PixelRows& to);

// Each pass averages every pixel with those up to `radius` away along a row, then along a column. The copies are
// taken in the order and with the weights that the passes of SDL pictures use, so that the edges, which fewer copies
// reach, come out alike.
void BoxBlurPixels(const PixelRows& picture, int radius, int passes);

// Adds `from`, stretched over all of `to` as above, to the colour of `to`, whose alpha stays. Each colour of `from`
// is multiplied by that of `modulate` and by its own alpha times that of `modulate` before it is stretched, which for
// an opaque `from` is what SDL's additive blend gives. Rows and runs of `to` that only black reaches are left alone.
// `scratch` is kept between calls to spare allocations.
void AddStretchedPixels(const PixelRows& from, const PixelRows& to, Color modulate,
                        std::vector<std::uint32_t>& scratch);

}  // namespace foothill::inline engine
