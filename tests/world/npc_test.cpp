/*
 * Checks where town figures, their spots and decorations stand, how deep they draw, and which
 * picture the way-on arrow takes. Objects are added through farm or built directly, and two frames
 * run before their nodes are read.
 */
#include "world/objects/npc.h"

#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "world/objects/map_item_show.h"
#include "world/town/town_port.h"
#include "world/town_test.h"

namespace foothill {
namespace {

constexpr int kSeller = 203;
constexpr int kMineDoor = 201;  // a decoration whose row sorts it by height
constexpr int kWayOn = 230;

TEST_F(TownTest, AFigureStandsLowerThanItsSpotAndBothFollowTheirTiles) {
    farm.AddNpc(kSeller, {10, 20});
    Frame(2);
    const auto figure = farm.GetNpc(kSeller);
    const auto spot = farm.GetExItem(kSeller);
    ASSERT_TRUE(figure && figure->RootTrans);
    ASSERT_TRUE(spot && spot->RootTrans);
    // The centre of row 20 is at -(20 * 64 + 32) = -1312 and the figure stands 24 lower. Its spot
    // is at the centre of row 21, -1376. The depth is the figure's height divided by four, 1336 /
    // 4 = 334.
    EXPECT_EQ(figure->Position(), Vec3(672, -1336, 0));
    EXPECT_EQ(spot->Position(), Vec3(672, -1376, 0));
    EXPECT_EQ(figure->modelTrans->Get<foothill::Panel>().Depth(), 334);

    figure->ReInitPos({12, 22});
    spot->PosTile = {12, 23};
    spot->UpdatePos();
    EXPECT_EQ(figure->Position(), Vec3(800, -1464, 0));
    EXPECT_EQ(spot->Position(), Vec3(800, -1504, 0));
}

TEST_F(TownTest, ASortedDecorationDrawsJustInFrontOfWhatStandsOnItsRow) {
    const auto door = std::make_shared<MapItemShow>(kMineDoor, 1);
    door->PosTile = {10, 20};
    door->LoadAndInstance();
    Frame(2);
    ASSERT_TRUE(door->modelTrans);
    EXPECT_EQ(door->modelTrans->Get<foothill::Panel>().Depth(), 1312 / 4 + 6);
}

// The exploration map's look names the arrow of its way on.
class LookPort : public TownPort {
public:
    int ExplorationMapLook() override { return 3; }
};

TEST_F(TownTest, TheWayOnArrowTakesThePictureOfTheExplorationMapsLook) {
    LookPort port;
    SetTownPort(&port);
    const auto spot = farm.AddExItem(kWayOn, 1, {10, 20});
    Frame(2);
    // The port lives on this test's stack, so it is withdrawn before an assertion can end the test
    // early and leave the town with a dangling pointer.
    SetTownPort(nullptr);
    ASSERT_TRUE(spot->RootTrans);
    EXPECT_EQ(spot->RootTrans->Name(), "npcex_230");
    EXPECT_EQ(spot->RootTrans->Child("model").Get<Sprite>().SpriteName(), "aa3_next");
}

}  // namespace
}  // namespace foothill
