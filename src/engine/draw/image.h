// A picture in memory, in straight-alpha RGBA bytes, rows from the top: what shots are and what pages are made from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/base/math.h"

namespace foothill::inline engine {

class Image {
public:
    Image() = default;
    Image(Vec2i size, Color fill = colors::kClear);

    // Throws, naming the file, when it cannot be read as a picture.
    static Image Read(const std::filesystem::path& file);
    // Writes a PNG, replacing the file whole.
    void Write(const std::filesystem::path& file) const;

    Vec2i Size() const { return size_; }
    // Throws outside the picture.
    Color At(Vec2i texel) const;
    void Set(Vec2i texel, Color color);
    // Four bytes a texel.
    const std::uint8_t* Bytes() const { return bytes_.data(); }
    std::uint8_t* Bytes() { return bytes_.data(); }

private:
    std::size_t Offset(Vec2i texel) const;

    Vec2i size_{0};
    std::vector<std::uint8_t> bytes_;
};

}  // namespace foothill::inline engine
