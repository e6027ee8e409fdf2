/*
 * Checks how a sprite turns its size, mode, fill and flip into pieces, each an area around the
 * pivot paired with the texels it shows, and then which pixels are drawn. The earlier tests read
 * Pieces directly and draw nothing. The last two write small atlases into a temporary folder, load
 * them and read single pixels of an offscreen shot. Areas count upward and texels downward from
 * the top, so the bottom of an area goes with the largest texel rows.
 */
#include "widgets/sprite.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/draw/camera.h"
#include "engine/draw/offscreen.h"
#include "support/temporary_folder.h"
#include "widget_test.h"

namespace foothill {
namespace {

using SpriteTest = WidgetTest;

float Sum(const std::vector<SpritePiece>& pieces, float (*measure)(const Rect&)) {
    float sum = 0;
    for (const SpritePiece& piece : pieces) sum += measure(piece.area);
    return sum;
}

// The absolute value keeps the area positive for a flipped piece, whose min lies beyond its max.
float AreaOf(const Rect& r) {
    return std::abs((r.max.x - r.min.x) * (r.max.y - r.min.y));
}

TEST_F(SpriteTest, TakesItsNominalSizeUnlessGivenOneAndKeepsItsSizeWhenItsPictureChanges) {
    Node& node = BuildUI(R"(<node><node name="a"><Sprite src="ui_button_orange"/></node>
                                 <node name="b"><Sprite src="ui_button_orange" size="300 80"/></node></node>)");
    auto& a = node.Get<Sprite>("a");
    EXPECT_EQ(a.Size(), Vec2(96, 64));
    EXPECT_EQ(node.Get<Sprite>("b").Size(), Vec2(300, 80));
    // The first picture has given this sprite its nominal 96 by 64; later ones, known or not,
    // leave that size alone.
    a.SetSprite("ui_white");
    EXPECT_EQ(a.Size(), Vec2(96, 64));
    EXPECT_TRUE(a.Found());
    for (const char* none : {"x", "xx", "xxx", "", "no_such_sprite"}) {
        a.SetSprite(none);
        EXPECT_FALSE(a.Found()) << none;
        EXPECT_TRUE(a.Pieces().empty()) << none;
        EXPECT_EQ(a.Size(), Vec2(96, 64));
    }
    // Added in code, this sprite has no size until its first picture gives it one.
    auto& made = node.Add<Sprite>();
    made.SetSprite("ui_white");
    EXPECT_EQ(made.Size(), Vec2(8, 8));
}

TEST_F(SpriteTest, SlicedKeepsItsBordersAndStretchesTheMiddle) {
    auto& sprite =
        BuildUI(R"(<node><Sprite src="ui_button_orange" mode="sliced" size="300 80"/></node>)").Get<Sprite>();
    const std::vector<SpritePiece> pieces = sprite.Pieces();
    ASSERT_EQ(pieces.size(), 9u);
    // Borders 26 22 26 24 (left top right bottom); the first piece is the bottom left corner.
    EXPECT_EQ(pieces[0].area, (Rect{{-150, -40}, {-124, -16}}));
    EXPECT_EQ(pieces[8].area, (Rect{{124, 18}, {150, 40}}));
    // Pieces that overlapped or left a gap would miss this sum.
    EXPECT_FLOAT_EQ(Sum(pieces, AreaOf), 300 * 80);
    // The corner shows the corner's texels, at the page's density of 2.
    EXPECT_EQ(pieces[0].texels.Size(), Vec2(52, 48));
    EXPECT_EQ(pieces[0].texels.max, sprite.Found()->texels.min + Vec2(52, 128));

    // Too small for its borders, it shrinks them alike.
    sprite.SetSize({26, 23});
    const std::vector<SpritePiece> small = sprite.Pieces();
    EXPECT_FLOAT_EQ(Sum(small, AreaOf), 26 * 23);
}

TEST_F(SpriteTest, FilledShowsItsShareFromTheChosenEdgeAndFlipMirrors) {
    auto& sprite =
        BuildUI(R"(<node><Sprite src="ui_white" mode="filled" fill="0.25" size="100 40"/></node>)").Get<Sprite>();
    struct Case {
        FillOrigin from;
        Rect area;
    };
    const Case cases[] = {
        {FillOrigin::kLeft, {{-50, -20}, {-25, 20}}},
        {FillOrigin::kRight, {{25, -20}, {50, 20}}},
        {FillOrigin::kBottom, {{-50, -20}, {50, -10}}},
        {FillOrigin::kTop, {{-50, 10}, {50, 20}}},
    };
    const Rect whole = sprite.Found()->texels;
    // kTop has to stay last, since the texel check after the loop reads the piece that it leaves.
    for (const Case& c : cases) {
        sprite.SetFillOrigin(c.from);
        ASSERT_EQ(sprite.Pieces().size(), 1u);
        EXPECT_EQ(sprite.Pieces()[0].area, c.area);
    }
    // The top quarter shows the top quarter of the texels, which count from the top.
    EXPECT_EQ(sprite.Pieces()[0].texels, (Rect{whole.min, {whole.max.x, whole.min.y + whole.Size().y / 4}}));
    sprite.SetFillAmount(0);
    EXPECT_TRUE(sprite.Pieces().empty());

    // Filled mode with an amount of 0 has no piece to mirror, so the mode changes first. A flip
    // shows as swapped ends of the area.
    sprite.SetMode(SpriteMode::kPlain);
    sprite.SetFlip(Flip::kX);
    EXPECT_EQ(sprite.Pieces()[0].area, (Rect{{50, -20}, {-50, 20}}));
    sprite.SetFlip(Flip::kXY);
    EXPECT_EQ(sprite.Pieces()[0].area, (Rect{{50, 20}, {-50, -20}}));
}

TEST_F(SpriteTest, TiledRepeatsTheWholePictureAndCutsTheLastTiles) {
    auto& sprite =
        BuildUI(R"(<node><Sprite src="ui_white" mode="tiled" size="20 8" pivot="bottomLeft"/></node>)").Get<Sprite>();
    // Tiles of 8 start at 0, 8 and 16; the third has room for 4 and so shows half the texels.
    const std::vector<SpritePiece> pieces = sprite.Pieces();
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].area, (Rect{{16, 0}, {20, 8}}));
    EXPECT_FLOAT_EQ(pieces[2].texels.Size().x, sprite.Found()->texels.Size().x / 2);
    // Tiles out of view are left out.
    EXPECT_EQ(sprite.Pieces({{0, 0}, {7, 8}}).size(), 1u);
}

TEST_F(SpriteTest, ASpriteWithCopiesIsDrawnFromThePageOfWhatWasDrawnJustBefore) {
    // In the game a copy is the same picture; here the pages differ, so that the shot tells which one was drawn.
    const TemporaryFolder folder;
    Image(Vec2i(8), colors::kRed).Write(folder / "red.png");
    Image(Vec2i(8), colors::kBlue).Write(folder / "blue.png");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder / "copied_pages.xml") << R"(<atlas wardrobe="0">
      <page file="red.png" size="8 8">
        <sprite name="copied" rect="0 0 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/>
        <sprite name="on_red" rect="4 4 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/>
      </page>
      <page file="blue.png" size="8 8">
        <sprite name="on_blue" rect="0 0 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/>
        <sprite name="copied" rect="4 4 4 4" size="4 4" trim="0 0 0 0" border="0 0 0 0"/>
      </page>
    </atlas>)";
    const Atlas& atlas = Atlas::Load(folder / "copied_pages.xml");
    // Both pages name this sprite; the lookup gives the entry on the red page, which holds the
    // blue one as its copy.
    ASSERT_EQ(Atlas::FindSprite("copied"), &atlas.Sprites()[0]);
    EXPECT_EQ(atlas.Sprites()[0].copies.size(), 1U);

    // Each copy lies over a sprite of its page, the one of the blue page only where the red page is found first.
    Build(R"(<node><Camera size="667"/>
  <node at="-100 0"><Sprite src="on_blue" size="40 40"/></node>
  <node at="-100 0"><Sprite src="copied" size="20 20"/></node>
  <node at="100 0"><Sprite src="on_red" size="40 40"/></node>
  <node at="100 0"><Sprite src="copied" size="20 20"/></node>
  <node at="0 200"><Sprite src="copied" size="20 20"/></node>
</node>)");
    Offscreen offscreen;
    const Image shot = offscreen.Shoot();
    // The canvas centre is pixel (375, 667) and pixel rows count downward, so the node at height
    // 200 is found at row 467. It is drawn after red sprites and stays red.
    EXPECT_EQ(shot.At({375 - 100, 667}), colors::kBlue);
    EXPECT_EQ(shot.At({375 + 100, 667}), colors::kRed);
    EXPECT_EQ(shot.At({375, 667 - 200}), colors::kRed);
    // In tree order the first two sprites come from the blue page and the last three from the red,
    // one call for each run.
    EXPECT_EQ(offscreen.Counts().draw_calls, 2);
}

TEST_F(SpriteTest, AQuarterTurnTurnsThePicture) {
    const TemporaryFolder folder;
    Image picture(Vec2i(8), colors::kBlue);
    // Pixel rows count from the top, so the upper half is red.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 8; ++x) picture.Set({x, y}, colors::kRed);
    }
    picture.Write(folder / "halves.png");
    std::ofstream(folder / "halves.xml") << R"(<atlas wardrobe="0">
      <page file="halves.png" size="8 8">
        <sprite name="red_over_blue" rect="0 0 8 8" size="8 8" trim="0 0 0 0" border="0 0 0 0"/>
      </page>
    </atlas>)";
    Atlas::Load(folder / "halves.xml");
    struct Case {
        float degrees;
        Vec2i red, blue;  // pixels of the shot, from its top left
    };
    // Each probe lies 40 from the centre, inside the 50 that the picture reaches. Positive angles
    // turn counterclockwise: at 90 the red top goes to the left, to column 335.
    for (const Case& turn : {Case{0, {375, 627}, {375, 707}}, Case{90, {335, 667}, {415, 667}},
                             Case{-90, {415, 667}, {335, 667}}, Case{180, {375, 707}, {375, 627}}}) {
        Build(fmt::format(
            R"(<node><Camera size="667"/><node rotation="{}"><Sprite src="red_over_blue" size="100 100"/></node></node>)",
            turn.degrees));
        Offscreen offscreen;
        const Image shot = offscreen.Shoot();
        EXPECT_EQ(shot.At(turn.red), colors::kRed) << turn.degrees;
        EXPECT_EQ(shot.At(turn.blue), colors::kBlue) << turn.degrees;
    }
}

}  // namespace
}  // namespace foothill
