#include "engine/draw/renderer.h"

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/texture.h"

namespace foothill::inline engine {
namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255));
}

}  // namespace

Renderer::Renderer(SDL_Renderer* renderer) : renderer_(renderer) {}

Renderer::~Renderer() {
    if (renderer_) Texture::ForgetRenderer(renderer_);
}

void Renderer::Draw(Vec2i size) {
    counts_ = {};
    const int calls_before = list_.DrawCalls();
    const int quads_before = list_.QuadCount();
    for (const Ref<Camera>& camera : Camera::All()) DrawCamera(*camera, size);
    counts_.draw_calls = list_.DrawCalls() - calls_before;
    counts_.quads = list_.QuadCount() - quads_before;
}

void Renderer::DrawCamera(const Camera& camera, Vec2i size) {
    SDL_Texture* screen = renderer_ ? SDL_GetRenderTarget(renderer_) : nullptr;
    if (camera.target) {
        size = camera.target->Size();
        if (renderer_) SDL_SetRenderTarget(renderer_, camera.target->On(renderer_));
    }
    if (renderer_ && camera.background.a > 0) {
        const Color& background = camera.background;
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b),
                               ToByte(background.a));
        SDL_RenderFillRect(renderer_, nullptr);
    }
    order_.Collect({.layers = camera.layers, .view = camera.View()});
    const Affine to_pixels = camera.WorldToPixels(size);
    for (const DrawEntry& entry : order_.Entries()) {
        list_.Begin(entry, to_pixels, size);
        Guarded("[draw] ", [&] { entry.drawable->Draw(list_); });
    }
    counts_.drawables += static_cast<int>(order_.Entries().size());
    list_.Flush(renderer_);
    if (camera.target && renderer_) SDL_SetRenderTarget(renderer_, screen);
}

}  // namespace foothill::inline engine
