/*
 * Crops, recolours and pastes images for atlas pages, and encodes them as PNG. BleedColour has to
 * come before Paste, which repeats the edge texels as it finds them, hidden colour included.
 */
#include "pack/art/image.h"

#include <algorithm>
#include <stdexcept>

#include <glm/common.hpp>
#include <glm/vec3.hpp>
#include <png.h>

namespace foothill::pack {

Area Image::VisibleArea() const {
    glm::ivec2 low = size_;
    glm::ivec2 high{-1};
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            if (At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x, y});
        }
    }
    // With nothing visible, one texel is kept so that the size is not empty.
    if (high.x < 0) return {.size = {1, 1}};
    // A lone visible texel at (4, 4) gives 3 to 5 on both axes, so 3 by 3. At the image's edge the
    // extra texel is left out.
    low = glm::max(low - 1, 0);
    high = glm::min(high + 1, size_ - 1);
    return {low, high - low + 1};
}

Image Image::Crop(Area area) const {
    Image part(area.size);
    for (int y = 0; y < area.size.y; ++y) {
        std::copy_n(&At(area.corner.x, area.corner.y + y), area.size.x, &part.At(0, y));
    }
    return part;
}

void Image::BleedColour() {
    for (int y = 0; y < size_.y; ++y) {
        for (int x = 0; x < size_.x; ++x) {
            // The result has alpha 0 and so no weight for the texels after it, which lets the
            // image be changed in place.
            if (At(x, y).a == 0) At(x, y) = ColourAround(x, y);
        }
    }
}

Texel Image::ColourAround(int x, int y) const {
    glm::ivec3 sum{0};
    int weight = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, size_.y - 1); ++row) {
        for (int column = std::max(x - 1, 0); column <= std::min(x + 1, size_.x - 1); ++column) {
            const Texel texel = At(column, row);
            // Weighting by alpha lets solid neighbours count for more: red at 255 beside blue at
            // 85 gives red 191 and blue 63.
            sum += glm::ivec3(texel.r, texel.g, texel.b) * int{texel.a};
            weight += texel.a;
        }
    }
    if (weight == 0) return {};
    const glm::vec<3, uint8_t> mean(sum / weight);
    return {mean.r, mean.g, mean.b, 0};
}

void Image::Paste(const Image& image, glm::ivec2 corner, int padding) {
    const glm::ivec2 last = image.size_ - 1;
    for (int y = -padding; y <= last.y + padding; ++y) {
        for (int x = -padding; x <= last.x + padding; ++x) {
            // Clamping makes x -2 and -1 read column 0. At checks no bounds, so the target needs
            // `padding` texels to spare on all sides.
            At(corner.x + x, corner.y + y) = image.At(std::clamp(x, 0, last.x), std::clamp(y, 0, last.y));
        }
    }
}

std::string Image::ToPng() const {
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(size_.x),
                  .height = static_cast<png_uint_32>(size_.y),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    // An upper bound, which the write replaces with the real length.
    png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(png);
    std::string bytes(length, '\0');
    if (!png_image_write_to_memory(&png, bytes.data(), &length, 0, texels_.data(), 0, nullptr)) {
        throw std::runtime_error(png.message);
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace foothill::pack
