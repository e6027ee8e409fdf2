// Pictures with straight alpha, and what is done to them on the way into an atlas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace foothill::pack {

struct Texel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
};

struct Area {
    glm::ivec2 corner{};
    glm::ivec2 size{};
};

class Image {
public:
    explicit Image(glm::ivec2 size = {}) : size_(size), texels_(static_cast<size_t>(size.x) * size.y) {}

    glm::ivec2 Size() const { return size_; }
    Texel& At(int x, int y) { return texels_[y * size_.x + x]; }
    const Texel& At(int x, int y) const { return texels_[y * size_.x + x]; }

    // What is not transparent, and a texel round it for the filter to fade into.
    Area VisibleArea() const;
    Image Crop(Area area) const;

    // Gives transparent texels the colour of their visible neighbours, or filtering would darken every edge.
    void BleedColour();

    // Copies an image in and repeats its edge outwards, so that filtering never reaches a neighbour.
    void Paste(const Image& image, glm::ivec2 corner, int padding);

    std::string ToPng() const;

private:
    Texel ColourAround(int x, int y) const;

    glm::ivec2 size_;
    std::vector<Texel> texels_;
};

}  // namespace foothill::pack
