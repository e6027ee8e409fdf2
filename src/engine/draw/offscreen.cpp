#include "engine/draw/offscreen.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <type_traits>

#include <SDL.h>
#include <fmt/core.h>

namespace foothill::inline engine {
namespace {

// Sets every texel's alpha byte, the last of its four, to 255: a block of texels at a time as words, which the
// compiler turns into vector instructions, then those left over.
void MakeOpaque(Image& picture) {
    constexpr std::uint32_t kAlpha = std::endian::native == std::endian::little ? 0xFF000000u : 0x000000FFu;
    constexpr std::size_t kBlock = 16;
    std::uint8_t* bytes = picture.Bytes();
    const std::size_t count = static_cast<std::size_t>(picture.Size().x) * picture.Size().y;
    const auto set_alpha = [&](std::size_t first, auto size) {
        for (std::size_t i = first; i < first + size; ++i) {
            std::uint32_t texel;
            std::memcpy(&texel, bytes + i * 4, 4);
            texel |= kAlpha;
            std::memcpy(bytes + i * 4, &texel, 4);
        }
    };
    std::size_t first = 0;
    for (; first + kBlock <= count; first += kBlock) set_alpha(first, std::integral_constant<std::size_t, kBlock>{});
    set_alpha(first, count - first);
}

}  // namespace

struct Offscreen::Surface {
    SDL_Surface* pixels = nullptr;
    SDL_Renderer* renderer = nullptr;

    explicit Surface(Vec2i size) {
        // The format of the image effects' pictures, so that laying them over the shot is a plain copy.
        pixels = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
        if (pixels) renderer = SDL_CreateSoftwareRenderer(pixels);
        if (!renderer) {
            if (pixels) SDL_FreeSurface(pixels);
            throw std::runtime_error(fmt::format("cannot make an off-screen picture: {}", SDL_GetError()));
        }
    }
    ~Surface() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(pixels);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
};

Offscreen::Offscreen(Vec2i size)
    : size_(size),
      surface_(std::make_unique<Surface>(size)),
      renderer_(std::make_unique<Renderer>(surface_->renderer, surface_->pixels)) {}

// The renderer gives its textures back before the SDL renderer that holds them goes.
Offscreen::~Offscreen() {
    renderer_.reset();
}

Image Offscreen::Shoot() {
    SDL_Renderer* renderer = surface_->renderer;
    renderer_->Draw(size_);
    Image picture = Image::ToBeOverwritten(size_);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Bytes(), size_.x * 4) != 0) {
        throw std::runtime_error(fmt::format("cannot read the off-screen picture: {}", SDL_GetError()));
    }
    // Blending leaves the alpha of the picture as it pleases; a shot is what the player sees.
    MakeOpaque(picture);
    return picture;
}

}  // namespace foothill::inline engine
