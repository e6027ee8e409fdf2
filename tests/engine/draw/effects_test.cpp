/*
 * Renders small scenes of plain squares on black and reads single pixels to check bloom, radial
 * blur and rendering into a texture. Square and Paint register what to draw, Shoot renders it, and
 * At reads the latest shot, so a changed setting shows only after another Shoot. Many probes sit a
 * few units outside a square, where light can come only from an effect.
 */
#include <SDL.h>

#include "engine/draw/image_effect.h"
#include "engine/draw/render_fixture.h"
#include "engine/draw/render_requests.h"
#include "engine/draw/shader.h"

namespace foothill {
namespace {

float Brightness(Color color) {
    return (color.r + color.g + color.b) / 3;
}

class EffectsTest : public RenderTest {
protected:
    EffectsTest() { camera().background = colors::kBlack; }

    Camera& camera() { return Scene::Get("camera").Get<Camera>(); }
    void Square(Vec2 min, float size, Color color) {
        // Captures by value, because the painter runs at a later Shoot, when these arguments are
        // gone.
        Paint([=](DrawList& list) { list.AddQuad(nullptr, {min, min + size}, {}, color); });
    }
};

TEST_F(EffectsTest, BloomMakesBrightPartsGlowAndLeavesDarkOnesAlone) {
    Square({0, 0}, 40, colors::kWhite);
    Square({-200, 0}, 40, Color(0.7f, 0.7f, 0.7f));
    Shoot();
    EXPECT_THAT(At({46, 20}), LooksLike(colors::kBlack));

    camera().Owner().Add<Bloom>();
    Shoot();
    const float near_white = Brightness(At({44, 20}));
    // Both probes lie 4 units right of their squares, which end at 40 and -160, so the two glows
    // compare at equal distance.
    const float near_grey = Brightness(At({-156, 20}));
    EXPECT_GT(near_white, 0.1f);
    EXPECT_LT(near_grey, near_white);
    EXPECT_THAT(At({20, 20}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({300, 300}), LooksLike(colors::kBlack));

    // A higher threshold keeps less of the grey; the tint colours the glow.
    Bloom& bloom = camera().Owner().Get<Bloom>();
    bloom.threshold = 1;
    bloom.colorMix = colors::kRed;
    Shoot();
    EXPECT_LT(Brightness(At({-156, 20})), near_grey);
    const Color glow = At({46, 20});
    EXPECT_GT(glow.r, 0.1f);
    // Under a red tint the white square's glow adds to red alone, so green stays near zero.
    EXPECT_LT(glow.g, 0.02f);

    bloom.SetEnabled(false);
    Shoot();
    EXPECT_THAT(At({46, 20}), LooksLike(colors::kBlack));
}

// The shots reach their output's pixels and glow in memory; a renderer that cannot, as over a window, glows through
// SDL's own pictures. Both must look the same.
TEST_F(EffectsTest, TheGlowIsTheSameWhereTheOutputsPixelsAreOutOfReach) {
    Square({0, 0}, 40, colors::kWhite);
    Square({-200, 0}, 40, Color(0.9f, 0.6f, 0.3f));
    Bloom& bloom = camera().Owner().Add<Bloom>();
    bloom.intensity = 1.5f;
    Shoot();

    const Vec2i size{Display::kWidth, Display::kHeight};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    Image through_sdl(size);
    {
        // The inner scope ends the Renderer before the SDL renderer it draws with is destroyed.
        Renderer renderer(sdl);
        renderer.Draw(size);
        ASSERT_EQ(SDL_RenderReadPixels(sdl, nullptr, SDL_PIXELFORMAT_RGBA32, through_sdl.Bytes(), size.x * 4), 0);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);

    // Points beside, above and below the squares, and one far off that stays dark.
    for (const Vec2 at : {Vec2(44, 20), Vec2(52, 30), Vec2(20, -6), Vec2(-154, 20), Vec2(-180, 48), Vec2(300, 300)}) {
        const Color glow = through_sdl.At(PixelOf(at));
        EXPECT_THAT(At(at), LooksLike(glow)) << at.x << ", " << at.y;
    }
    // Guards against the two pictures agreeing because neither glows.
    EXPECT_GT(Brightness(At({44, 20})), 0.1f);
}

TEST_F(EffectsTest, RadialBlurStreaksAwayFromTheCentre) {
    Square({200, -20}, 40, colors::kWhite);
    RadialBlur& blur = camera().Owner().Add<RadialBlur>();
    blur.SampleDist = 0.7f;
    Shoot();
    // Outwards the square smears into the dark; across the direction from the centre it stays sharp.
    EXPECT_GT(Brightness(At({248, 0})), 0.1f);
    // The square runs from x 200 to 240: 248 is 8 beyond its outer side and 192 is 8 short of its
    // inner one, so the smear goes both ways.
    EXPECT_GT(Brightness(At({192, 0})), 0.1f);
    EXPECT_LT(Brightness(At({220, 30})), 0.05f);
    EXPECT_THAT(At({0, 0}), LooksLike(colors::kBlack));

    blur.SampleStrength = 0;
    Shoot();
    EXPECT_THAT(At({248, 0}), LooksLike(colors::kBlack));
}

TEST_F(EffectsTest, ACameraRendersOnceIntoATextureThatIsThenBlurred) {
    const auto still = Texture::RenderTarget({64, 64});
    Camera& capture = Node::Create("capture").Add<Camera>();
    // A view 64 high on a 64 by 64 target gives one unit a pixel, so the white quad from -32 to 0
    // fills columns 0 to 31.
    capture.half_height = 32;
    capture.background = colors::kBlack;
    capture.Owner().SetPosition({1000, 0});
    Painter& seen = Paint([](DrawList& list) { list.AddQuad(nullptr, {{-32, -32}, {0, 32}}, {}, colors::kWhite); });
    seen.Owner().SetPosition({1000, 0});

    capture.target = still;
    capture.Render();
    // Rendered once by hand; dropping the target and disabling the camera keeps later shots from
    // drawing into the still.
    capture.target = nullptr;
    capture.SetEnabled(false);
    RenderRequests::ApplyShader(still, {.name = "blur", .pass = ShaderPass::kBoxBlur}, 2);
    Paint([&](DrawList& list) { list.AddQuad(still.get(), {{0, 0}, {64, 64}}, {Vec2(0), Vec2(64)}, colors::kWhite); });
    Shoot();

    // Left white, right black, and a soft edge between.
    EXPECT_THAT(At({4, 32}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({60, 32}), LooksLike(colors::kBlack));
    const float edge = Brightness(At({32.5f, 32}));
    EXPECT_GT(edge, 0.1f);
    EXPECT_LT(edge, 0.9f);

    // The picture is a still: it stays when the scene changes.
    seen.Owner().Hide();
    Shoot();
    EXPECT_THAT(At({4, 32}), LooksLike(colors::kWhite));
}

}  // namespace
}  // namespace foothill
