/*
 * Runs Passes twice on the same picture, once on its output's pixels in memory and once between
 * render targets through SDL, and compares the results channel by channel. A null texture stands
 * for the output in Stretch, AddStretched, Fill and Read alike. Differences of up to 2 in 255 pass
 * as rounding.
 */
#include "engine/draw/passes.h"

#include <cstring>

#include <SDL.h>
#include <gtest/gtest.h>

namespace foothill {
namespace {

using Pixels = std::vector<std::uint32_t>;

// Opaque pixels of every colour up to `brightest`, the same on every run.
Pixels Pattern(Vec2i size, std::uint32_t seed, std::uint32_t brightest = 0xff) {
    Pixels pixels(static_cast<std::size_t>(size.x * size.y));
    for (std::uint32_t& pixel : pixels) {
        seed = seed * 1664525u + 1013904223u;
        // Skips the lowest 8 bits, which repeat soonest in such a generator. The product copies
        // `brightest` into each channel as a bit mask, 0x7f becoming 0x7f7f7f, so a value with
        // gaps in its bits would leave out some colours.
        pixel = 0xff000000u | (seed >> 8 & 0xffffff & brightest * 0x010101u);
    }
    return pixels;
}

int LargestDifference(const Pixels& a, const Pixels& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        for (int shift = 0; shift < 24; shift += 8) {
            // Made signed before subtracting, since unsigned 3 - 5 would wrap. Alpha, from bit 24
            // up, is not compared.
            largest = std::max(
                largest, std::abs(static_cast<int>(a[i] >> shift & 0xff) - static_cast<int>(b[i] >> shift & 0xff)));
        }
    }
    return largest;
}

// A software renderer over a surface of its own, whose pixels the passes reach; the same steps done on a render
// target go through SDL's own scaled copies and blends.
class PassesTest : public testing::TestWithParam<std::pair<Vec2i, Vec2i>> {
protected:
    PassesTest()
        : output_(SDL_CreateRGBSurfaceWithFormat(0, Large().x, Large().y, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(output_)),
          passes_(std::make_unique<Passes>(renderer_)) {
        passes_->SetOutputPixels(output_);
    }
    ~PassesTest() override {
        // The textures that passes_ lends belong to the renderer, and the renderer draws on the
        // surface, so they go in this order.
        passes_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(output_);
    }

    static Vec2i Large() { return GetParam().first; }
    static Vec2i Small() { return GetParam().second; }

    void Fill(SDL_Texture* texture, const Pixels& pixels) {
        if (texture) {
            ASSERT_EQ(SDL_UpdateTexture(texture, nullptr, pixels.data(), Passes::SizeOf(texture).x * 4), 0);
            return;
        }
        // Runs the draws SDL still has queued, which could otherwise land on top of the pixels
        // written here.
        SDL_RenderFlush(renderer_);
        for (int y = 0; y < output_->h; ++y) {
            // Copied row by row, because the surface's pitch may be more bytes than its pixels
            // fill.
            std::memcpy(static_cast<std::uint8_t*>(output_->pixels) + y * output_->pitch, &pixels[y * output_->w],
                        output_->w * 4);
        }
    }
    Pixels Read(SDL_Texture* texture, Vec2i size) {
        Pixels pixels(static_cast<std::size_t>(size.x * size.y));
        SDL_SetRenderTarget(renderer_, texture);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), size.x * 4), 0);
        SDL_SetRenderTarget(renderer_, nullptr);
        return pixels;
    }

    SDL_Surface* output_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Passes> passes_;
};

TEST_P(PassesTest, StretchingTheOutputsPixelsDownGivesSdlsPicture) {
    const Pixels picture = Pattern(Large(), 7);
    SDL_Texture* large = passes_->Borrow(Large());
    Fill(large, picture);
    SDL_Texture* by_sdl = passes_->Borrow(Small());
    passes_->Stretch(large, by_sdl);

    // Without reach into the output, both sides would go through SDL and the comparison would
    // prove nothing.
    ASSERT_TRUE(passes_->ReachesOutput(Large()));
    Fill(nullptr, picture);
    SDL_Texture* by_pixels = passes_->Borrow(Small());
    passes_->Stretch(nullptr, by_pixels);

    EXPECT_LE(LargestDifference(Read(by_pixels, Small()), Read(by_sdl, Small())), 2);
}

TEST_P(PassesTest, AddingAStretchedPictureToTheOutputsPixelsGivesSdlsPicture) {
    // Channels stop at 127 to leave room for the light; sums clipped at 255 would look equal
    // whatever was added.
    const Pixels picture = Pattern(Large(), 11, 0x7f);
    const Pixels light = Pattern(Small(), 13);
    SDL_Texture* small = passes_->Borrow(Small());
    Fill(small, light);
    const Color modulate = Color(1.0f, 0.5f, 0.8f).WithAlpha(0.6f);

    SDL_Texture* by_sdl = passes_->Borrow(Large());
    Fill(by_sdl, picture);
    passes_->AddStretched(small, by_sdl, modulate);
    Fill(nullptr, picture);
    passes_->AddStretched(small, nullptr, modulate);
    const Pixels by_pixels = Read(nullptr, Large());

    EXPECT_LE(LargestDifference(by_pixels, Read(by_sdl, Large())), 2);
    EXPECT_GT(LargestDifference(by_pixels, picture), 32);  // the light is there
}

// An exact factor of 8, then uneven ones (47 / 5 = 9.4, 29 / 3 = 9.67), then a shrink to a single
// pixel.
INSTANTIATE_TEST_SUITE_P(Sizes, PassesTest,
                         testing::Values(std::pair(Vec2i(40, 24), Vec2i(5, 3)), std::pair(Vec2i(47, 29), Vec2i(5, 3)),
                                         std::pair(Vec2i(9, 2), Vec2i(1, 1))));

}  // namespace
}  // namespace foothill
