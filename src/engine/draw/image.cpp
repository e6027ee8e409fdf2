/*
 * Keeps pictures as tightly packed RGBA bytes and moves them to and from files through SDL
 * surfaces. Reading converts the file's own format and drops any row padding; writing lends the
 * bytes to a surface without copying them. Single texels are reached through Offset, which checks
 * the bounds for both At and Set.
 */
#include "engine/draw/image.h"

#include <cstring>
#include <memory>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/draw/sdl_terms.h"

namespace foothill::inline engine {
namespace {

constexpr int kBytesPerTexel = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePointer = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

// A negative side counts as 0, which gives an empty picture.
Image::Image(Vec2i size, Color fill) : size_(glm::max(size, Vec2i(0))) {
    bytes_.resize(static_cast<std::size_t>(size_.x) * size_.y * kBytesPerTexel);
    const std::uint8_t texel[] = {ColorByte(fill.r), ColorByte(fill.g), ColorByte(fill.b), ColorByte(fill.a)};
    for (std::size_t i = 0; i < bytes_.size(); i += kBytesPerTexel) std::memcpy(&bytes_[i], texel, kBytesPerTexel);
}

Image Image::ToBeOverwritten(Vec2i size) {
    Image image;
    image.size_ = glm::max(size, Vec2i(0));
    // The allocator leaves new bytes unset, so they hold nothing meaningful until the caller
    // writes them.
    image.bytes_.resize(static_cast<std::size_t>(image.size_.x) * image.size_.y * kBytesPerTexel);
    return image;
}

Image Image::Read(const std::filesystem::path& file) {
    const SurfacePointer loaded(IMG_Load(file.c_str()));
    if (!loaded) throw std::runtime_error(fmt::format("cannot read the picture {}: {}", file.string(), IMG_GetError()));
    const SurfacePointer rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba)
        throw std::runtime_error(fmt::format("cannot convert the picture {}: {}", file.string(), SDL_GetError()));
    Image image({rgba->w, rgba->h});
    const auto* source = static_cast<const std::uint8_t*>(rgba->pixels);
    const std::size_t row = static_cast<std::size_t>(rgba->w) * kBytesPerTexel;
    // A surface row may be padded up to its pitch, while rows here follow each other directly, so
    // each is copied alone.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&image.bytes_[y * row], source + static_cast<std::ptrdiff_t>(y) * rgba->pitch, row);
    return image;
}

// The surface borrows the bytes, and freeing it leaves them in place.
void Image::Write(const std::filesystem::path& file) const {
    // SDL only reads from the surface, whatever its signature says.
    const SurfacePointer surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bytes_.data()), size_.x,
                                                                    size_.y, 32, size_.x * kBytesPerTexel,
                                                                    SDL_PIXELFORMAT_RGBA32));
    if (!surface) throw std::runtime_error(fmt::format("cannot make a picture: {}", SDL_GetError()));
    // The picture takes its final name only once it is complete, so a failed write leaves an
    // earlier file untouched. Staying in the same directory lets the rename replace that file in
    // one step.
    const std::filesystem::path temporary = file.string() + ".part";
    if (IMG_SavePNG(surface.get(), temporary.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", temporary.string(), IMG_GetError()));
    }
    std::filesystem::rename(temporary, file);
}

Color Image::At(Vec2i texel) const {
    const std::uint8_t* bytes = &bytes_[Offset(texel)];
    return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

void Image::Set(Vec2i texel, Color color) {
    std::uint8_t* bytes = &bytes_[Offset(texel)];
    bytes[0] = ColorByte(color.r);
    bytes[1] = ColorByte(color.g);
    bytes[2] = ColorByte(color.b);
    bytes[3] = ColorByte(color.a);
}

std::size_t Image::Offset(Vec2i texel) const {
    if (texel.x < 0 || texel.y < 0 || texel.x >= size_.x || texel.y >= size_.y) {
        throw std::out_of_range(
            fmt::format("texel ({}, {}) is outside a picture of {} x {}", texel.x, texel.y, size_.x, size_.y));
    }
    // In a picture 10 wide, texel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92. The cast comes
    // first so that the product is not worked out in int.
    return (static_cast<std::size_t>(texel.y) * size_.x + texel.x) * kBytesPerTexel;
}

}  // namespace foothill::inline engine
