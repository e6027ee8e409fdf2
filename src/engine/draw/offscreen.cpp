#include "engine/draw/offscreen.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

namespace foothill::inline engine {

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
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    renderer_->Draw(size_);
    Image picture(size_);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.Bytes(), size_.x * 4) != 0) {
        throw std::runtime_error(fmt::format("cannot read the off-screen picture: {}", SDL_GetError()));
    }
    // Blending leaves the alpha of the picture as it pleases; a shot is what the player sees.
    for (int i = 3; i < size_.x * size_.y * 4; i += 4) picture.Bytes()[i] = 255;
    return picture;
}

}  // namespace foothill::inline engine
