/*
 * Renders small scenes offscreen and checks single pixels and the renderer's counters. A drawing
 * test hangs a callback on a node with Paint, renders with Shoot, and reads colours back with At,
 * which takes a world position because the fixture's camera shows one unit as one pixel. The
 * callbacks run during Shoot, after Paint has returned, so what they capture by reference has to
 * outlive the shots. Nodes stay in the scene between shots, so a second Shoot shows the earlier
 * painters too unless they are switched off. Further tests cover the camera's conversions,
 * atlases, texture memory, glyphs, fonts and PNG files.
 */
#include <fstream>
#include <string>

#include "engine/draw/atlas.h"
#include "engine/draw/glyph_cache.h"
#include "engine/draw/render_fixture.h"

namespace foothill {
namespace {

// Texel rows count down from the picture's top while world y counts up, so the red top left
// quarter has to appear at (25, 75) and the blue bottom left one at (25, 25).
TEST_F(RenderTest, QuadsShowTheirTexelsUprightTintedAndBlendedOverTheBackground) {
    const auto texture = Quadrants();
    Paint([&](DrawList& list) {
        list.AddQuad(texture.get(), {{0, 0}, {100, 100}}, {Vec2(0), Vec2(8)}, colors::kWhite);
        // Mirrored on x: red comes to the right.
        list.AddQuad(texture.get(), {{-100, 0}, {-200, 100}}, {Vec2(0), Vec2(8)}, colors::kWhite);
        // Without a texture the quad is plain. Half red over the teal (0, 128, 128) gives 0.5 *
        // 255 = 128 red and 0.5 * 128 = 64 green and blue.
        list.AddQuad(nullptr, {{0, -100}, {50, -50}}, {}, colors::kRed.WithAlpha(0.5f));
        // Only the white quarter is shown, texels 4 to 8 both ways, so the pixel takes exactly the
        // colour of the tint.
        list.AddQuad(texture.get(), {{100, -100}, {150, -50}}, {Vec2(4, 4), Vec2(8)}, Color{1, 0.5f, 0, 1});
    });
    Shoot();

    EXPECT_THAT(At({25, 75}), LooksLike(colors::kRed));
    EXPECT_THAT(At({75, 75}), LooksLike(colors::kGreen));
    EXPECT_THAT(At({25, 25}), LooksLike(colors::kBlue));
    EXPECT_THAT(At({75, 25}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({-125, 75}), LooksLike(colors::kRed));
    EXPECT_THAT(At({-175, 75}), LooksLike(colors::kGreen));
    EXPECT_THAT(At({25, -75}), LooksLike(Color::Bytes(128, 64, 64)));
    EXPECT_THAT(At({125, -75}), LooksLike(Color(1, 0.5f, 0)));
    EXPECT_THAT(At({300, 300}), LooksLike(kTeal));
    // The last quad touches nothing after the first two, so it goes out with them.
    EXPECT_EQ(offscreen.Counts().draw_calls, 2);
}

// The order of painting must survive batching: a quad may go back into an earlier batch only if
// nothing drawn in between lies under it. Here the third quad covers x 200 to 250 of the red one
// and needs a call of its own; moved into the first batch, it would leave (225, 50) red.
TEST_F(RenderTest, AQuadJoinsAnEarlierBatchOfItsPageOnlyOverWhatItDoesNotTouch) {
    const auto texture = Quadrants();
    Painter& over = Paint([&](DrawList& list) {
        list.AddQuad(texture.get(), {{0, 0}, {100, 100}}, {Vec2(0), Vec2(8)}, colors::kWhite);
        list.AddQuad(nullptr, {{150, 0}, {250, 100}}, {}, colors::kRed);
        // Over the plain quad: it must stay after it.
        list.AddQuad(texture.get(), {{200, 0}, {300, 100}}, {Vec2(4, 4), Vec2(8)}, colors::kWhite);
    });
    Shoot();
    EXPECT_THAT(At({225, 50}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({175, 50}), LooksLike(colors::kRed));
    EXPECT_EQ(offscreen.Counts().draw_calls, 3);

    // Between the pieces of a batch is no obstacle, though it lies within the batch's bounds.
    over.Owner().SetActive(false);
    // Together the red quads span x -150 to 150, and the last quad, at -50 to 50, lies inside that
    // span without touching either. Overlap therefore has to be judged by the single quads: the
    // textured pair and the red pair then take one call each.
    Paint(
        [&](DrawList& list) {
            list.AddQuad(texture.get(), {{-300, 200}, {-200, 300}}, {Vec2(0), Vec2(8)}, colors::kWhite);
            list.AddQuad(nullptr, {{-150, 200}, {-100, 300}}, {}, colors::kRed);
            list.AddQuad(nullptr, {{100, 200}, {150, 300}}, {}, colors::kRed);
            list.AddQuad(texture.get(), {{-50, 200}, {50, 300}}, {Vec2(4, 4), Vec2(8)}, colors::kWhite);
        },
        "between");
    Shoot();
    EXPECT_THAT(At({0, 250}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({125, 250}), LooksLike(colors::kRed));
    EXPECT_EQ(offscreen.Counts().draw_calls, 2);
}

// With the node at -200 and a scale of 5, the 10 unit quad reaches from -200 to -150 both ways, so
// -160 is inside it and -140 outside. White at alpha 0.5 over teal gives 255 / 2 = 128 red and
// (255 + 128) / 2 = 191 green and blue.
TEST_F(RenderTest, NodesMoveScaleAndFadeWhatTheyDraw) {
    Painter& painter = Paint([](DrawList& list) { list.AddQuad(nullptr, {{0, 0}, {10, 10}}, {}, colors::kWhite); });
    painter.Owner().SetPosition({-200, -200});
    painter.Owner().SetScale(5);
    painter.Owner().SetAlpha(0.5f);
    Shoot();
    EXPECT_THAT(At({-160, -160}), LooksLike(Color::Bytes(128, 191, 191)));
    EXPECT_THAT(At({-140, -160}), LooksLike(kTeal));

    // Wholly faded out, it costs nothing.
    painter.Owner().SetAlpha(0);
    Shoot();
    EXPECT_THAT(At({-160, -160}), LooksLike(kTeal));
    EXPECT_EQ(offscreen.Counts().quads, 0);
}

// Neighbouring tiles share an edge, but for float rounding, and after the scale of 1.13 the edges
// lie about 8.33 units apart, off the pixel grid. The row runs from about 0.3 to 250.2, so pixels
// 2 to 239 are well inside it, and one that lets the teal through marks a seam.
TEST_F(RenderTest, AdjoiningTilesAtFractionalPlacesLeaveNoGap) {
    Painter& painter = Paint([](DrawList& list) {
        for (int i = 0; i < 30; ++i) {
            const float left = 0.3f + i * 7.37f;
            list.AddQuad(nullptr, {{left, 0.45f}, {left + 7.37f, 20.6f}}, {}, colors::kWhite);
        }
    });
    painter.Owner().SetScale(1.13f);
    Shoot();
    for (int x = 2; x < 240; ++x) ASSERT_THAT(At({static_cast<float>(x), 10}), LooksLike(colors::kWhite)) << x;
}

// The clip is set on the panel and cuts the painters below it. The upright quad must lose texels
// in step with its area: x 0 to 100 of -100 to 100 is its right half and y 0 to 100 of 0 to 200
// its lower half. If the whole picture were squeezed into the clip instead, (50, 90) would not be
// white.
TEST_F(RenderTest, GroupClipsCutUprightAndRotatedQuadsAlike) {
    Node& panel = Node::Create("panel");
    panel.Add<DrawGroup>().SetClip({{0, 0}, {100, 100}});
    const auto texture = Quadrants();
    Paint(
        [&](DrawList& list) {
            list.AddQuad(texture.get(), {{-100, 0}, {100, 200}}, {Vec2(0), Vec2(8)}, colors::kWhite);
        },
        "upright", panel);
    Painter& rotated =
        Paint([](DrawList& list) { list.AddQuad(nullptr, Rect::Around(Vec2(0), Vec2(100)), {}, colors::kRed); },
              "rotated", panel);
    // The three points checked for the diamond lie about 11 units from its centre at (100, 0),
    // well inside its shape, so only the clip can turn two of them teal.
    rotated.Owner().SetPosition({100, 0});
    rotated.Owner().SetRotation(45);
    Shoot();

    // The upright quad's bottom right quarter is all that is left of it, and it is still the white one.
    EXPECT_THAT(At({50, 90}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({-10, 50}), LooksLike(kTeal));
    EXPECT_THAT(At({50, 110}), LooksLike(kTeal));
    // The diamond is drawn after it and is cut at the panel's edges.
    EXPECT_THAT(At({90, 5}), LooksLike(colors::kRed));
    EXPECT_THAT(At({110, 5}), LooksLike(kTeal));
    EXPECT_THAT(At({90, -5}), LooksLike(kTeal));
}

// A batch may run on from one drawable to the next as long as texture and blend stay the same, so
// twenty painters with one texture need a single call.
TEST_F(RenderTest, BatchesRunsOfOnePageAndBlendIntoOneDrawCall) {
    const auto first = Quadrants();
    const auto second = Quadrants();
    for (int i = 0; i < 20; ++i) {
        Paint(
            [&](DrawList& list) {
                list.AddQuad(first.get(), {{0, 0}, {10, 10}}, {Vec2(0), Vec2(8)}, colors::kWhite);
            },
            "sprite" + std::to_string(i))
            .Owner()
            .SetX(i * 12.0f);
    }
    Shoot();
    EXPECT_EQ(offscreen.Counts().drawables, 20);
    EXPECT_EQ(offscreen.Counts().draw_calls, 1);

    // A new texture ends the run, and so does the change to kAdd: one call for the sprites, one
    // for the normally blended quad and one for the two added ones. The counters cover one shot:
    // 20 + 3 quads, without the 20 of the shot before.
    Paint([&](DrawList& list) {
        list.AddQuad(second.get(), {{0, 20}, {10, 30}}, {Vec2(0), Vec2(8)}, colors::kWhite);
        list.AddQuad(second.get(), {{0, 40}, {10, 50}}, {Vec2(0), Vec2(8)}, colors::kWhite, Blend::kAdd);
        list.AddQuad(second.get(), {{0, 60}, {10, 70}}, {Vec2(0), Vec2(8)}, colors::kWhite, Blend::kAdd);
    });
    Shoot();
    EXPECT_EQ(offscreen.Counts().draw_calls, 3);
    EXPECT_EQ(offscreen.Counts().quads, 23);
}

// A single AddQuad counts here as nine quads or more, and each piece must carry its own share of
// the texels. The quarter turn takes (x, y) to (-y, x), so green goes from (150, 150) to (-150,
// 150) and blue from (-150, -150) to (150, -150).
TEST_F(RenderTest, LargeRotatedQuadsGoOutInPiecesThatStillShowTheRightTexels) {
    const auto texture = Quadrants(512);
    Painter& painter = Paint([&](DrawList& list) {
        list.AddQuad(texture.get(), Rect::Around(Vec2(0), Vec2(600)), {Vec2(0), Vec2(512)}, colors::kWhite);
    });
    painter.Owner().SetRotation(90);
    Shoot();
    EXPECT_GE(offscreen.Counts().quads, 9);
    // A quarter turn anticlockwise brings the red top left to the bottom left.
    EXPECT_THAT(At({-150, -150}), LooksLike(colors::kRed));
    EXPECT_THAT(At({-150, 150}), LooksLike(colors::kGreen));
    EXPECT_THAT(At({150, -150}), LooksLike(colors::kBlue));
    EXPECT_THAT(At({150, 150}), LooksLike(colors::kWhite));
}

TEST_F(RenderTest, CamerasDrawByDepthOnlyTheirLayersAndIntoTheirTargets) {
    const auto target = Texture::RenderTarget({64, 64});
    Camera& offstage = Node::Create("offstage").Add<Camera>();
    offstage.half_height = 32;
    // The target has to be filled before the fixture's camera shows it, so this camera gets a
    // lower depth and draws first.
    offstage.depth = -1;
    offstage.target = target;
    offstage.layers = MaskOf(Layer::kSpecialEffect);
    offstage.background = colors::kBlue;
    // The view of the fixture's camera ends at x 375, so the effect at 1000 can reach the shot
    // only by way of the target.
    offstage.Owner().SetPosition({1000, 0});

    Painter& effect = Paint(
        [](DrawList& list) {
            // Fills the upper half of the target's view and leaves the lower half blue. Red at
            // (32, 48) and blue at (32, 16) then also show that the target is not drawn upside
            // down.
            list.AddQuad(nullptr, {{-32, 0}, {32, 32}}, {}, colors::kRed);
        },
        "effect");
    effect.Owner().SetPosition({1000, 0});
    effect.Owner().SetLayer(Layer::kSpecialEffect);
    Paint([&](DrawList& list) { list.AddQuad(target.get(), {{0, 0}, {64, 64}}, {Vec2(0), Vec2(64)}, colors::kWhite); });
    Shoot();

    EXPECT_THAT(At({32, 48}), LooksLike(colors::kRed));
    EXPECT_THAT(At({32, 16}), LooksLike(colors::kBlue));
}

// The town's camera paints its background over the whole picture; one with a clear background draws over black,
// and never over what the frame before it drew.
TEST_F(RenderTest, APictureStartsBlackUnlessItsFirstCameraPaintsItAll) {
    Shoot();
    EXPECT_THAT(At({0, 0}), LooksLike(kTeal));

    Camera& camera = Scene::Get("camera").Get<Camera>();
    camera.background = colors::kClear;
    bool first = true;
    // The flag is captured by reference, so that clearing it later empties this same painter for
    // the next shot.
    Paint([&first](DrawList& list) {
        if (first) list.AddQuad(nullptr, {{-100, -100}, {100, 100}}, {}, colors::kRed);
    });
    Shoot();
    EXPECT_THAT(At({0, 0}), LooksLike(colors::kRed));
    EXPECT_THAT(At({300, 300}), LooksLike(colors::kBlack));
    // Now neither a background nor a quad covers the middle, so red left over from the last shot
    // would show there.
    first = false;
    Shoot();
    EXPECT_THAT(At({0, 0}), LooksLike(colors::kBlack));

    // With its only camera switched off the scene draws nothing, and the picture must still come
    // out black.
    camera.Owner().SetActive(false);
    Shoot();
    EXPECT_THAT(At({0, 0}), LooksLike(colors::kBlack));
}

// The clip reaches the drawable in its own space. For a painter at (50, 0) with scale 2, the
// panel's x from 0 to 100 becomes (0 - 50) / 2 = -25 to 25, and y from 0 to 50 becomes 0 to 25.
// The painter's own bounds are far larger and do not narrow this.
TEST_F(RenderTest, ADrawableLearnsWhatOfItCanBeSeenAndHowLargeItIsShown) {
    Node& panel = Node::Create("panel");
    panel.Add<DrawGroup>().SetClip({{0, 0}, {100, 50}});
    Rect visible;
    float pixels_per_unit = 0;
    Painter& painter = Paint(
        [&](DrawList& list) {
            visible = list.VisibleArea();
            pixels_per_unit = list.PixelsPerUnit();
        },
        "painter", panel);
    painter.Owner().SetPosition({50, 0});
    painter.Owner().SetScale(2);
    Shoot();
    EXPECT_EQ(visible, (Rect{{-25, 0}, {25, 25}}));
    EXPECT_FLOAT_EQ(pixels_per_unit, 2);
}

// Screen positions count from the bottom left, so (0, 0) lies half a screen below and left of the
// camera's centre: 1000 - 375 = 625 and 500 - 667 = -167.
TEST_F(RenderTest, CamerasTurnScreenPositionsIntoTheWorldAndBack) {
    Camera& camera = Scene::Get("camera").Get<Camera>();
    camera.Owner().SetPosition({1000, 500});
    EXPECT_EQ(camera.ScreenToWorld(Display::Size() / 2.0f), Vec2(1000, 500));
    EXPECT_EQ(camera.ScreenToWorld(Vec2(0)), Vec2(625, -167));
    EXPECT_EQ(camera.WorldToScreen({1375, 1167}), Display::Size());
    EXPECT_EQ(camera.WorldToViewport({1000, 500}), Vec2(0.5f));
    // A set aspect takes the place of the screen's. The height stays 2 * 667 = 1334 and the width
    // becomes equal to it, from 333 to 1667.
    camera.aspect = 1;
    EXPECT_EQ(camera.View(), (Rect{{333, -167}, {1667, 1167}}));
}

TEST_F(RenderTest, AtlasesComeFromTheIndexAndTheirPages) {
    const Atlas* ui = Atlas::Named("ui");
    ASSERT_TRUE(ui);
    // Pointers are compared: asking again has to give the same atlas, not a second copy.
    EXPECT_EQ(Atlas::Named("ui"), ui);
    EXPECT_FALSE(Atlas::Named("no-such-atlas"));
    const AtlasSprite* button = Atlas::FindSprite("ui_button_orange");
    ASSERT_TRUE(button);
    EXPECT_EQ(button->atlas, ui);
    EXPECT_EQ(button->size, Vec2(96, 64));
    // The page holds two texels to a unit: 192 x 128 of them are shown at 96 x 64.
    EXPECT_EQ(button->texels.Size(), Vec2(192, 128));
    EXPECT_FLOAT_EQ(button->border.left, 26);
    EXPECT_LE(button->page->Size().x, 2048);
    EXPECT_FALSE(Atlas::FindSprite("no-such-sprite"));

    // A page is also a texture asset of its own.
    const auto page = Assets::Load<Texture>("atlases/ui_0");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Size(), button->page->Size());

    Paint([&](DrawList& list) { list.AddQuad(button->page, {{0, 0}, {96, 64}}, button->texels, colors::kWhite); });
    Shoot();
    const Color middle = At({48, 32});
    EXPECT_GT(middle.r, middle.b) << "an orange button";
}

TEST_F(RenderTest, APageIsReadWhenFirstDrawnAndABrokenOneIsLoggedAndLeftClear) {
    TemporaryFolder folder;
    Image(Vec2i(2), colors::kRed).Write(folder / "small.png");
    Image(Vec2i(4), colors::kRed).Write(folder / "right.png");
    std::ofstream(folder / "pages.xml") << R"(<atlas wardrobe="0">
      <page file="right.png" size="4 4"><sprite name="fine" rect="0 0 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/></page>
      <page file="small.png" size="4 4"><sprite name="small" rect="0 0 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/></page>
      <page file="none.png" size="4 4"><sprite name="gone" rect="0 0 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/></page>
    </atlas>)";
    // Loading the index must not open the pages, so the missing picture goes unlogged until a quad
    // needs it.
    const Atlas& atlas = Atlas::Load(folder / "pages.xml");
    ASSERT_EQ(atlas.Sprites().size(), 3u);
    EXPECT_FALSE(log.Contains("none.png"));

    for (int i = 0; i < 3; ++i) {
        const AtlasSprite& sprite = atlas.Sprites()[i];
        // The index is captured by value because the callback runs in Shoot, when the loop
        // variable is gone.
        Paint([&sprite, i](DrawList& list) {
            list.AddQuad(sprite.page, {{i * 20.0f, 0}, {i * 20.0f + 10, 10}}, sprite.texels, colors::kWhite);
        });
    }
    Shoot();
    EXPECT_THAT(At({5, 5}), LooksLike(colors::kRed));
    EXPECT_THAT(At({25, 5}), LooksLike(kTeal));
    EXPECT_THAT(At({45, 5}), LooksLike(kTeal));
    EXPECT_TRUE(log.Contains("small.png is 2 x 2, not 4 x 4"));
    EXPECT_EQ(log.Count("none.png"), 1);
    // A page that failed is not tried again on the next frame, which would log the same line for
    // as long as it is drawn.
    Shoot();
    EXPECT_EQ(log.Count("none.png"), 1);
}

// The renderer holds the pixels of a drawn page; the file gives them again to anyone who looks, and an edited
// picture, which no file holds, stays in memory.
TEST_F(RenderTest, ADrawnPageLetsItsPictureGoUnlessItWasEdited) {
    TemporaryFolder folder;
    Image(Vec2i(4), colors::kRed).Write(folder / "page.png");
    const auto page = Texture::FromFileLater(folder / "page.png", Vec2i(4));
    const auto edited = Texture::FromFile(folder / "page.png");
    edited->EditPicture().Set({0, 0}, colors::kBlue);
    Paint([&](DrawList& list) {
        list.AddQuad(page.get(), {{0, 0}, {10, 10}}, {{0, 0}, {4, 4}}, colors::kWhite);
        list.AddQuad(edited.get(), {{20, 0}, {30, 10}}, {{0, 0}, {4, 4}}, colors::kWhite);
    });
    Shoot();
    EXPECT_THAT(At({5, 5}), LooksLike(colors::kRed));

    // The file now differs from what was drawn, which tells the two sources apart: green means
    // that the picture was read again, red or blue that it was kept in memory.
    Image(Vec2i(4), colors::kGreen).Write(folder / "page.png");
    EXPECT_THAT(page->Picture().At({1, 1}), LooksLike(colors::kGreen));
    EXPECT_THAT(edited->Picture().At({0, 0}), LooksLike(colors::kBlue));
    EXPECT_THAT(edited->Picture().At({1, 1}), LooksLike(colors::kRed));
    Shoot();
    EXPECT_THAT(At({25, 5}), LooksLike(colors::kRed));
}

TEST_F(RenderTest, GlyphsComeFromSharedPagesAtTheSizeTheyAreShown) {
    // The outlined and the plain character overlap and still share a call, since quads keep their
    // order within a batch. The white glyph is added second and so lands on top of its black
    // outline.
    Paint([](DrawList& list) {
        const GlyphStyle plain{.size = 100, .bold = false};
        list.AddGlyph(U'中', {0, 0}, {.size = 100, .bold = false, .outline = 6}, colors::kBlack);
        list.AddGlyph(U'中', {0, 0}, plain, colors::kWhite);
        list.AddGlyph(U'H', {100, 0}, plain, colors::kWhite);
    });
    Shoot();
    EXPECT_EQ(offscreen.Counts().draw_calls, 1);
    // The middle stroke of the character crosses its centre; the outline shows just outside its box.
    EXPECT_THAT(At({50, 38}), LooksLike(colors::kWhite));
    EXPECT_THAT(At({4, 38}), LooksLike(colors::kBlack));
    EXPECT_THAT(At({50, -30}), LooksLike(kTeal));
    EXPECT_THAT(At({115, 30}), LooksLike(colors::kWhite));

    // Advances are measured in ems, so this full-width character gives 1 whatever size it is drawn
    // at.
    EXPECT_FLOAT_EQ(Font::Advance(U'中', false), 1);
    EXPECT_LT(Font::Advance(U'i', true), 0.5f);
    EXPECT_GT(Font::Advance(U'W', true), Font::Advance(U'W', false));
    EXPECT_EQ(Font::Advance(U'\n', false), 0);
    EXPECT_GT(Font::LineHeight(), Font::Ascent());
}

// The cache is one for the whole process and may already hold glyphs of earlier tests, so the loop
// runs until the page count passes the limit instead of counting glyphs.
TEST(GlyphCacheTest, GlyphsOfManySizesFillPagesUntilTheCacheStartsAgain) {
    GlyphCache& cache = GlyphCache::Instance();
    for (char32_t character = U'一'; cache.PageCount() <= GlyphCache::kMostPages; ++character) {
        const GlyphImage& glyph = cache.Find(character, GlyphCache::kLargestEm, true, 0);
        ASSERT_TRUE(glyph.page);
        ASSERT_LE(glyph.texel.x + glyph.size.x, GlyphCache::kPageSize);
        ASSERT_LE(glyph.texel.y + glyph.size.y, GlyphCache::kPageSize);
    }
    // Find itself does not hold the count to kMostPages; it has just gone past it and still gave a
    // page. The trim empties the cache completely, and the next glyph opens a first page again.
    cache.TrimBetweenFrames();
    EXPECT_EQ(cache.PageCount(), 0);
    EXPECT_TRUE(cache.Find(U'中', 20, false, 0).page);
    EXPECT_EQ(cache.PageCount(), 1);
}

TEST(FontFaceTest, AMissingFamilyIsOneClearFailure) {
    EXPECT_THAT([] { FindFontFace("No Such Sans", false); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("\"No Such Sans\" is not installed")));
    // This needs the family to be installed on the machine that runs the tests.
    EXPECT_NO_THROW(FindFontFace("Noto Sans CJK SC", true));
}

TEST_F(RenderTest, ShotsAreWrittenAsPngAndReadBack) {
    Paint([](DrawList& list) { list.AddQuad(nullptr, {{0, 0}, {10, 10}}, {}, colors::kRed); });
    Shoot();
    TemporaryFolder folder;
    shot.Write(folder / "shot.png");
    const Image read = Image::Read(folder / "shot.png");
    // The shot is the whole display, and (5, 5) names its pixel (380, 662). PNG is lossless, so
    // the colours are compared exactly here and not with LooksLike.
    EXPECT_EQ(read.Size(), Vec2i(750, 1334));
    EXPECT_EQ(read.At(PixelOf({5, 5})), colors::kRed);
    EXPECT_THROW(Image::Read(folder / "none.png"), std::runtime_error);
}

}  // namespace
}  // namespace foothill
