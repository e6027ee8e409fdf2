/*
 * Packs a small content folder and checks which assets appear, change and vanish. SetUp writes
 * sources for two atlases, a piece, a layout, a model, a text and a texture; the tests then edit
 * or remove some and pack again. PackAll's count of changed files shows how much a run redid.
 */
#include <gmock/gmock.h>

#include "pack/content_fixture.h"

namespace foothill::pack {
namespace {

using testing::HasSubstr;

constexpr char kCoins[] = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <svg id="coin" width="8" height="8"><circle cx="4" cy="4" r="3" fill="#f0a92e"/></svg>
</svg>)";
// One test recolours this sheet by replacing its "#fff", so that text has to stay in it.
constexpr char kHens[] = R"(<svg xmlns="http://www.w3.org/2000/svg">
  <svg id="hen" width="8" height="8"><rect width="8" height="8" fill="#fff"/></svg>
</svg>)";

class PackTest : public ContentFixture {
protected:
    void SetUp() override {
        Write("art/ui/coins.svg", kCoins);
        Write("art/units/hens.svg", kHens);
        Write("pieces/frames.xml", R"(<piece name="box" width="10"><node name="box" at="{{width / 2}} 0"/></piece>)");
        Write("layouts/shop.xml", "<node name=\"ShopUI\">\n  <include piece=\"box\" width=\"30\"/>\n</node>");
        Write("models/hen.xml", R"(<node name="hen"/>)");
        Write("texts/maps/farm.txt", "1 2 3");
        Write(
            "textures/sky.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10"><rect width="20" height="10" fill="#79a8de"/></svg>)");
    }
};

TEST_F(PackTest, WritesEachKindOfAssetWhereTheGameLooksForIt) {
    EXPECT_GT(PackAll(), 0);
    for (const char* asset : {"atlases/ui.xml", "atlases/ui_0.png", "atlases/units.xml", "atlases/units_0.png",
                              "BuildResData/ResModel/ModelPKG/hen_modelpkg.xml", "maps/farm.bytes",
                              "BuildResData/ResUI/Texture/sky_texpkg.png"}) {
        EXPECT_TRUE(exists(assets / asset)) << asset;
    }
    // The stamps stay, so that a mistake found when the game reads a tree names its source.
    const std::string shop = Read("BuildResData/ResUI/UIPKG/ShopUI_uipkg.xml");
    // The include's width of 30 wins over the piece's own 10, and 30 / 2 gives 15.
    EXPECT_THAT(shop, HasSubstr(R"(name="box" at="15 0" />)"));
    EXPECT_THAT(shop, HasSubstr("layouts/shop.xml:2: "));
    EXPECT_THAT(shop, HasSubstr("pieces/frames.xml:1"));
}

TEST_F(PackTest, RedoesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    PackAll();
    // Nothing was edited in between, so the counts further down measure just the edit before them.
    EXPECT_EQ(PackAll(), 0);

    // A changed sheet redraws its own atlas (whose index stays as it was) and leaves the other alone.
    Write("art/units/hens.svg", std::string(kHens).replace(std::string(kHens).find("#fff"), 4, "#a83e32"));
    // Has to be read before the next run, or it would be compared with itself.
    const auto coinsTime = last_write_time(assets / "atlases/ui_0.png");
    EXPECT_EQ(PackAll(), 1);
    EXPECT_EQ(last_write_time(assets / "atlases/ui_0.png"), coinsTime);

    Write("layouts/shop.xml", "<node name=\"ShopUI\">\n  <include piece=\"box\" width=\"40\"/>\n</node>");
    EXPECT_EQ(PackAll(), 1);
    // The width is now 40, and 40 / 2 gives 20.
    EXPECT_THAT(Read("BuildResData/ResUI/UIPKG/ShopUI_uipkg.xml"), HasSubstr(R"(at="20 0")"));

    // The sheet was the only one in art/units, so the atlas loses its index and its page.
    remove(content / "art/units/hens.svg");
    remove(content / "models/hen.xml");
    PackAll();
    EXPECT_FALSE(exists(assets / "atlases/units.xml"));
    EXPECT_FALSE(exists(assets / "atlases/units_0.png"));
    EXPECT_FALSE(exists(assets / "BuildResData/ResModel/ModelPKG/hen_modelpkg.xml"));
    EXPECT_TRUE(exists(assets / "atlases/ui.xml"));
}

TEST_F(PackTest, AFailedRunKeepsWhatItFinishedAndPacksTheRestOnceMended) {
    Write("layouts/shop.xml", "<node name=\"ShopUI\">\n  <include piece=\"nothing\"/>\n</node>");
    EXPECT_THAT(Failure(), HasSubstr("there is no piece"));
    EXPECT_TRUE(exists(assets / "atlases/ui.xml"));

    Write("layouts/shop.xml", "<node name=\"ShopUI\"/>");
    // The count of 1 is the mended layout alone, which proves that the failed run had already
    // written everything else.
    EXPECT_EQ(PackAll(), 1);
    EXPECT_TRUE(exists(assets / "BuildResData/ResUI/UIPKG/ShopUI_uipkg.xml"));
}

}  // namespace
}  // namespace foothill::pack
