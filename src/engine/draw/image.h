// A picture in memory, in straight-alpha RGBA bytes, rows from the top: what shots are and what pages are made from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

#include "engine/base/math.h"

namespace foothill::inline engine {

class Image {
public:
    Image() = default;
    Image(Vec2i size, Color fill = colors::kClear);
    // A picture whose bytes are left as they come, for a caller that writes every one of them at once.
    static Image ToBeOverwritten(Vec2i size);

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

    // Makes a byte without setting it; a picture of the whole canvas is 4 MB, which the fill would write twice.
    template <typename T>
    struct LeftUnset : std::allocator<T> {
        template <typename U>
        struct rebind {
            using other = LeftUnset<U>;
        };
        template <typename U>
        void construct(U* at) {
            ::new (static_cast<void*>(at)) U;
        }
        template <typename U, typename... Arguments>
        void construct(U* at, Arguments&&... arguments) {
            ::new (static_cast<void*>(at)) U(std::forward<Arguments>(arguments)...);
        }
    };

    Vec2i size_{0};
    std::vector<std::uint8_t, LeftUnset<std::uint8_t>> bytes_;
};

}  // namespace foothill::inline engine
