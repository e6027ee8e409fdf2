/*
 * Compares StretchPixels, AddStretchedPixels, MultiplyPixels and BoxBlurPixels, which work in
 * memory, with the matching Passes calls. Each test makes a repeatable pattern, sends it to a
 * render target for SDL's side, works on a PixelPicture for the other, then reads the target back
 * and takes the largest channel difference. Where a lower bound against the starting picture is
 * checked too, it rules out two sides that agree because neither did anything.
 */
#include "engine/draw/pixel_passes.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/draw/passes.h"

namespace foothill {
namespace {

// Opaque pixels of every colour up to `brightest`, the same on every run.
PixelPicture Pattern(Vec2i size, std::uint32_t seed, std::uint32_t brightest = 0xff) {
    PixelPicture picture(size);
    for (std::uint32_t& pixel : picture.Pixels()) {
        seed = seed * 1664525u + 1013904223u;
        // With 0x7f the product is 0x7f7f7f, which clears the top bit of each colour channel; the
        // 0xff000000 keeps alpha full.
        pixel = 0xff000000u | (seed >> 8 & 0xffffff & brightest * 0x010101u);
    }
    return picture;
}

int LargestDifference(PixelPicture& a, PixelPicture& b) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        // Shifts 0, 8 and 16 visit the three colour channels. Both pictures must be the same size,
        // as `a` alone sets the count.
        for (int shift = 0; shift < 24; shift += 8) {
            largest = std::max(largest, std::abs(static_cast<int>(a.Pixels()[i] >> shift & 0xff) -
                                                 static_cast<int>(b.Pixels()[i] >> shift & 0xff)));
        }
    }
    return largest;
}

// The steps that the program does on pixels in memory beside the same steps done by SDL's software renderer on its
// render targets: the glow must look the same on every renderer.
class PixelPassesTest : public testing::Test {
protected:
    // An 8 by 8 surface is enough for larger pictures, because the work happens on borrowed render
    // targets and not on the output.
    PixelPassesTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          passes_(std::make_unique<Passes>(renderer_)) {}
    ~PixelPassesTest() override {
        // Reset by hand, as the member's own destructor would run after this body, when the
        // renderer is already gone.
        passes_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    SDL_Texture* Upload(PixelPicture& picture) {
        SDL_Texture* texture = passes_->Borrow(picture.Rows().size);
        EXPECT_EQ(SDL_UpdateTexture(texture, nullptr, picture.Pixels().data(), picture.Rows().pitch), 0);
        return texture;
    }
    PixelPicture Read(SDL_Texture* texture) {
        PixelPicture picture(Passes::SizeOf(texture));
        SDL_SetRenderTarget(renderer_, texture);
        EXPECT_EQ(SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, picture.Pixels().data(),
                                       picture.Rows().pitch),
                  0);
        // Back to the output, so that a lent texture does not stay the target.
        SDL_SetRenderTarget(renderer_, nullptr);
        return picture;
    }

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Passes> passes_;
};

struct Stretch {
    Vec2i large;
    Vec2i small;
};

// Adds sizes to the plain fixture, which stays usable by the TEST_F below.
class PixelStretchTest : public PixelPassesTest, public testing::WithParamInterface<Stretch> {};

TEST_P(PixelStretchTest, ShrinkingGivesSdlsPicture) {
    PixelPicture picture = Pattern(GetParam().large, 7);
    SDL_Texture* by_sdl = passes_->Borrow(GetParam().small);
    passes_->Copy(Upload(picture), by_sdl, Blend::kNone);
    PixelPicture by_us(GetParam().small);
    StretchPixels(picture.Rows(), by_us.Rows());
    PixelPicture sdl = Read(by_sdl);
    EXPECT_LE(LargestDifference(by_us, sdl), 2);
}

TEST_P(PixelStretchTest, AddingStretchedGivesSdlsPicture) {
    PixelPicture picture = Pattern(GetParam().large, 11, 0x7f);
    PixelPicture light = Pattern(GetParam().small, 13);
    const Color modulate = Color(1.0f, 0.5f, 0.8f).WithAlpha(0.6f);
    SDL_Texture* by_sdl = Upload(picture);
    passes_->Copy(Upload(light), by_sdl, Blend::kAdd, modulate);
    // Works on a copy, since `picture` is needed untouched for the last check.
    PixelPicture by_us = picture;
    std::vector<std::uint32_t> scratch;
    AddStretchedPixels(light.Rows(), by_us.Rows(), modulate, scratch);
    PixelPicture sdl = Read(by_sdl);
    EXPECT_LE(LargestDifference(by_us, sdl), 2);
    EXPECT_GT(LargestDifference(by_us, picture), 32);  // the light is there
}

INSTANTIATE_TEST_SUITE_P(Sizes, PixelStretchTest,
                         testing::Values(Stretch{{40, 24}, {5, 3}}, Stretch{{47, 29}, {5, 3}},
                                         Stretch{{9, 2}, {1, 1}}));

TEST_F(PixelPassesTest, MultiplyingAndBlurringGiveSdlsPicture) {
    PixelPicture by = Pattern({12, 9}, 17);
    for (const int radius : {1, 2}) {
        PixelPicture picture = Pattern({12, 9}, 19);
        // Uploaded anew for each radius, because multiplying and blurring change the target in
        // place.
        SDL_Texture* by_sdl = Upload(picture);
        passes_->Copy(Upload(by), by_sdl, Blend::kMultiply);
        passes_->BoxBlur(by_sdl, radius, 2);
        PixelPicture by_us = picture;
        MultiplyPixels(by.Rows(), by_us.Rows());
        BoxBlurPixels(by_us.Rows(), radius, 2);
        PixelPicture sdl = Read(by_sdl);
        // The bound stays at 2 although a multiply and a blur have run one after the other, so
        // rounding must not pile up between the steps.
        EXPECT_LE(LargestDifference(by_us, sdl), 2) << "radius " << radius;
        EXPECT_GT(LargestDifference(by_us, picture), 64) << "radius " << radius;
    }
}

}  // namespace
}  // namespace foothill
