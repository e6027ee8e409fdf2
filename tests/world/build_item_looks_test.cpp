/*
 * Checks which sprites and child nodes town buildings show. PathSprite and BridgeSprite are called
 * directly, as functions of the four neighbours in the order up, down, left, right. The other
 * tests add buildings to a loaded farm, run two frames before they read the nodes under RootTrans,
 * and then drive sales, spraying or a recipe.
 */
#include "widgets/frame_animation_widget.h"
#include "widgets/sprite.h"
#include "world/town_test.h"

namespace foothill {
namespace {

TEST(BuildItemLooks, PathPiecesFollowTheirJoinedNeighbours) {
    struct Case {
        int id;
        bool up, down, left, right;
        const char* sprite;
    };
    // The two ids number their pieces differently: with no neighbours 270 gives piece 1 and 271
    // piece 7. Different neighbours may also share a piece, as 270 gives 8 for left and right,
    // with or without one below.
    const Case cases[] = {
        {270, false, false, false, false, "fpath_1"}, {271, false, false, false, false, "stonepath_7"},
        {270, false, true, true, true, "fpath_8"},    {270, true, true, false, true, "fpath_1"},
        {270, true, false, false, false, "fpath_4"},  {271, false, false, true, false, "stonepath_10"},
        {270, false, true, false, true, "fpath_2"},   {271, true, false, true, false, "stonepath_6"},
        {271, true, true, true, true, "stonepath_1"}, {270, false, false, true, true, "fpath_8"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathSprite(c.id, c.up, c.down, c.left, c.right), c.sprite)
            << c.id << c.up << c.down << c.left << c.right;
    }
}

TEST(BuildItemLooks, BridgePiecesCountShoresAndLandApart) {
    // up, down, left, right tile states: 0 water, 1 ground, 2 dirt path, 10 bridge.
    EXPECT_EQ(BridgeSprite(1, 1, 0, 0), "qiao5") << "ground above and below";
    EXPECT_EQ(BridgeSprite(10, 1, 0, 0), "qiao2");
    // Bridge and ground neighbours count differently: ground above and below gives qiao5, a bridge
    // above qiao2, and bridges on both sides qiao1.
    EXPECT_EQ(BridgeSprite(10, 10, 0, 0), "qiao1");
    EXPECT_EQ(BridgeSprite(0, 0, 0, 2), "qiao16") << "a path on the right is no shore";
    EXPECT_EQ(BridgeSprite(0, 0, 2, 0), "qiao13") << "a path on the left is";
    EXPECT_EQ(BridgeSprite(0, 0, 10, 10), "qiao11");
    EXPECT_EQ(BridgeSprite(0, 0, 0, 0), "") << "no land: the look stays";
}

TEST_F(TownTest, AFenceRowShowsItsLeftRailOnAllButTheFirstPiece) {
    farm.Load();
    for (int x = 60; x < 65; ++x) farm.AddBuild(1, x, 50);
    Frame(2);
    int linked = 0;
    for (const auto& build : farm.BuildList) {
        if (build->ID != 1) continue;
        ASSERT_TRUE(build->RootTrans);
        const bool left = build->RootTrans->Child("left").IsActive();
        // The piece at 60 has no fence to its left, while those at 61 to 64 do.
        EXPECT_EQ(left, build->TileX() > 60) << build->TileX();
        linked += left ? 1 : 0;
    }
    // The count keeps the test from passing when the loop finds no fence at all.
    EXPECT_EQ(linked, 4);
}

TEST_F(TownTest, AStonePathPicksItsStoneByIdAndBordersWhereNothingJoins) {
    farm.Load();
    Frame(2);
    for (const auto& build : farm.BuildList) {
        if (build->ID != kStonePathBuild || !build->RootTrans) continue;
        static constexpr const char* kStones[] = {"tile_28", "tile_47", "tile_48"};
        // The stone depends on the UID alone: 7 % 3 = 1 would give tile_47.
        EXPECT_EQ(build->RootTrans->Get<Sprite>().SpriteName(), kStones[build->UID % 3]);
        if (build->TileX() == 70 && build->TileY() == 50) {
            // This piece is open to the left and right, so those borders show; above and below,
            // the path goes on.
            EXPECT_TRUE(build->RootTrans->Child("l").IsActive());
            EXPECT_TRUE(build->RootTrans->Child("r").IsActive());
            EXPECT_FALSE(build->RootTrans->Child("u").IsActive());
            EXPECT_FALSE(build->RootTrans->Child("d").IsActive());
        }
    }
}

TEST_F(TownTest, AShopShowsTheGoldOfASaleAndASprinklerSpraysThroughItsFrames) {
    farm.Load();
    farm.AddBuild(601, 60, 50);
    // Taken at once, because the next AddBuild puts its building in front of this one.
    const auto shop = farm.BuildList.front();
    farm.AddBuild(57, 64, 53);
    const auto sprinkler = farm.BuildList.front();
    Frame(2);
    ASSERT_TRUE(shop->func_house_gold && shop->func_house_gold_label);
    EXPECT_FLOAT_EQ(shop->func_house_gold->Alpha(), 0) << "hidden until a sale";
    shop->GoldShow(150);
    EXPECT_FLOAT_EQ(shop->func_house_gold->Alpha(), 1);
    EXPECT_EQ(shop->func_house_gold_label->Text(), "150");

    std::vector<std::string> frames;
    for (int i = 0; i < 30; ++i) {
        sprinkler->Update();
        const std::string name = sprinkler->RootTrans->Get<Sprite>("model").SpriteName();
        // Notes a name only when it changes. As sprinklers_0 does not come back within these 30
        // frames, the list also shows that the spray runs through once and stays on its last
        // frame.
        if (frames.empty() || frames.back() != name) frames.push_back(name);
        Frame();
    }
    EXPECT_EQ(frames, (std::vector<std::string>{"sprinklers_0", "sprinklers_1", "sprinklers_2", "sprinklers_3"}));
    EXPECT_EQ(sprinkler->RootTrans->Get<Sprite>("water").SpriteName(), "water_3");
}

TEST_F(TownTest, AForgeStandsColdUntilARecipeRunsAndDropsOnePiecePerRound) {
    farm.Load();
    farm.AddBuild(200, 60, 50);
    const auto forge = farm.BuildList.front();
    Frame(2);
    ASSERT_TRUE(forge->RootTrans && forge->zhizuobar);
    const Sprite& fire = forge->RootTrans->Get<Sprite>("sp");
    const auto& frames = forge->RootTrans->Get<FrameAnimationWidget>("sp");
    EXPECT_EQ(fire.SpriteName(), "luzi_normal");
    EXPECT_FALSE(frames.IsPlaying());
    EXPECT_FALSE(forge->RootTrans->Child("bar").IsActive());

    forge->ZhizuoDoing(3, 2);  // 30 s a piece
    EXPECT_TRUE(frames.IsPlaying());
    EXPECT_TRUE(forge->RootTrans->Child("bar").IsActive());
    // Emptied so that only what drops from here on is counted.
    farm.LootItemList.clear();
    // Two pieces at 30 s take 60 s; at 30 frames a second the loop runs for 61 s, which leaves a
    // second to spare.
    for (int i = 0; i < 61 * 30; ++i) {
        forge->Update();
        Frame();
    }
    EXPECT_EQ(farm.LootItemList.size(), 2u);
    // Once the last piece is done, the recipe id is back to 0 and the forge looks as cold as
    // before.
    EXPECT_EQ(forge->ZhizuoID, 0);
    EXPECT_EQ(fire.SpriteName(), "luzi_normal");
    EXPECT_FALSE(forge->RootTrans->Child("bar").IsActive());
}

}  // namespace
}  // namespace foothill
