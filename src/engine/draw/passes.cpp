/*
 * Carries out whole-picture steps by drawing textures onto one another through a single SDL
 * renderer. `Borrow` hands out cleared targets from a pool, and `EndFrame` takes them back, so a
 * borrowed texture must not be kept past it. `Average` layers calls of `Copy`, and `BoxBlur`
 * averages into a borrowed picture and back again. `OnOutputPixels` goes round SDL's drawing and
 * works on the output's memory directly.
 */
#include "engine/draw/passes.h"

#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/draw/pixel_passes.h"
#include "engine/draw/sdl_terms.h"

namespace foothill::inline engine {
namespace {

// The surface's pixels, which the caller keeps locked while it works on them.
class LockedRows {
public:
    explicit LockedRows(SDL_Surface* surface) : surface_(surface) {
        // If the lock fails, the constructor throws and the destructor does not run, so a surface
        // that was never locked is not unlocked.
        if (SDL_MUSTLOCK(surface_) && SDL_LockSurface(surface_) != 0) {
            throw std::runtime_error(fmt::format("cannot reach the output's pixels: {}", SDL_GetError()));
        }
    }
    ~LockedRows() {
        if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    }
    LockedRows(const LockedRows&) = delete;
    LockedRows& operator=(const LockedRows&) = delete;

    // The pitch is the length of a row in bytes and may exceed four times the width, so rows must
    // be stepped by it.
    PixelRows Rows() const {
        return {static_cast<std::uint8_t*>(surface_->pixels), {surface_->w, surface_->h}, surface_->pitch};
    }

private:
    SDL_Surface* surface_;
};

}  // namespace

// The SDL renderer must still exist here, since destroying it frees its textures too.
Passes::~Passes() {
    for (const Pooled& pooled : pool_) SDL_DestroyTexture(pooled.texture);
}

Vec2i Passes::SizeOf(SDL_Texture* texture) {
    Vec2i size{0};
    SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

bool Passes::ReachesOutput(Vec2i size) const {
    // No render target means that drawing goes to the output. The format must match exactly,
    // because the pixel steps read alpha from the top byte of each word.
    return output_pixels_ && !SDL_GetRenderTarget(renderer_) && output_pixels_->w == size.x &&
           output_pixels_->h == size.y && output_pixels_->format->format == SDL_PIXELFORMAT_ARGB8888;
}

bool Passes::OnOutputPixels(const std::function<void(const PixelRows&)>& work) {
    if (!output_pixels_) return false;
    // SDL may hold drawing back in a queue; without the flush it would land on top of what `work`
    // writes.
    SDL_RenderFlush(renderer_);
    // The temporary lives until the end of this statement, so the surface stays locked throughout
    // `work` and is unlocked even if that throws.
    work(LockedRows(output_pixels_).Rows());
    return true;
}

SDL_Texture* Passes::Borrow(Vec2i size) {
    // SDL makes no texture without width or height, so a picture scaled down to nothing still gets
    // one pixel.
    size = glm::max(size, Vec2i(1));
    SDL_Texture* texture = nullptr;
    for (Pooled& pooled : pool_) {
        if (pooled.borrowed || pooled.size != size) continue;
        pooled.borrowed = true;
        texture = pooled.texture;
        break;
    }
    if (!texture) {
        // The software renderer's fast copies and blends are those between pictures of this format.
        texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
        if (!texture) throw std::runtime_error(fmt::format("cannot make a render target: {}", SDL_GetError()));
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        pool_.push_back({texture, size, true});
    }
    // A pooled texture still holds what was last drawn into it, hence the clearing. The caller's
    // target is put back, but the renderer's draw colour and blend mode stay as set here.
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    SDL_SetRenderTarget(renderer_, before);
    return texture;
}

void Passes::EndFrame() {
    // The flags are cleared only after the removal; the other way round, every texture would be
    // destroyed. One borrowed in this frame thus survives until the end of the next, even if
    // nobody borrows it again.
    std::erase_if(pool_, [](const Pooled& pooled) {
        if (!pooled.borrowed) SDL_DestroyTexture(pooled.texture);
        return !pooled.borrowed;
    });
    for (Pooled& pooled : pool_) pooled.borrowed = false;
}

void Passes::Copy(SDL_Texture* from, SDL_Texture* to, Blend blend, Color modulate, const Rect* area) {
    SDL_Texture* before = SDL_GetRenderTarget(renderer_);
    SDL_SetRenderTarget(renderer_, to);
    SDL_SetTextureBlendMode(from, static_cast<SDL_BlendMode>(SdlBlendMode(blend)));
    SDL_SetTextureColorMod(from, ColorByte(modulate.r), ColorByte(modulate.g), ColorByte(modulate.b));
    SDL_SetTextureAlphaMod(from, ColorByte(modulate.a));
    if (area) {
        const SDL_FRect target{area->min.x, area->min.y, area->Size().x, area->Size().y};
        SDL_RenderCopyF(renderer_, from, nullptr, &target);
    } else {
        SDL_RenderCopy(renderer_, from, nullptr, nullptr);
    }
    // The modulation belongs to the texture, not to the call, so it is reset for whoever draws
    // `from` next. The blend mode stays, and each copy sets its own.
    SDL_SetTextureColorMod(from, 255, 255, 255);
    SDL_SetTextureAlphaMod(from, 255);
    SDL_SetRenderTarget(renderer_, before);
}

// The k-th copy is blended in at 1/k, which keeps a running average of the copies so far.
void Passes::Average(SDL_Texture* from, SDL_Texture* to, const std::vector<Rect>& areas) {
    // Copies of value 30, 60 and 90 give 30, then 45, then 60, their average. The first replaces
    // what is there, so its area must cover all of `to`, or old texels show through.
    for (std::size_t k = 0; k < areas.size(); ++k) {
        const Color weight = colors::kWhite.WithAlpha(1.0f / static_cast<float>(k + 1));
        Copy(from, to, k == 0 ? Blend::kNone : Blend::kAlpha, weight, &areas[k]);
    }
}

void Passes::BoxBlur(SDL_Texture* picture, int radius, int passes) {
    if (radius <= 0 || passes <= 0) return;
    const Vec2i size = SizeOf(picture);
    SDL_Texture* across = Borrow(size);
    const auto shifted = [&](Vec2 by) { return Rect{by, Vec2(size) + by}; };
    // Each pass ends in `picture`, so the next one blurs the result further and one borrowed
    // texture serves them all. A radius of 2 takes five copies each way, ten a pass.
    for (int pass = 0; pass < passes; ++pass) {
        // The unshifted copy goes first, so that the edges, which fewer copies reach, keep the picture.
        std::vector<Rect> rows{shifted(Vec2(0))};
        std::vector<Rect> columns{shifted(Vec2(0))};
        for (int step = 1; step <= radius; ++step) {
            // Both sides of a step go in before the next step, nearest first.
            for (const float side : {-1.0f, 1.0f}) {
                rows.push_back(shifted({side * static_cast<float>(step), 0}));
                columns.push_back(shifted({0, side * static_cast<float>(step)}));
            }
        }
        Average(picture, across, rows);
        Average(across, picture, columns);
    }
}

}  // namespace foothill::inline engine
