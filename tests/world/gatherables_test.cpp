/*
 * Hits trees, rocks and bushes directly and reads the result from the farm's loot list, which
 * keeps growing through a test, so later counts include earlier drops. Golden axes come from the
 * shared GameData, so their number is set before a tree is hit. Timed parts need a frame before
 * each update, because the frame moves the time on.
 */
#include "world/objects/gatherables.h"

#include "widgets/sprite.h"
#include "world/objects/loot_item.h"
#include "world/town_test.h"
#include "world/world_components.h"

namespace foothill {
namespace {

// Counts entries in the list, not the amount that an entry holds.
int LootOf(const FarmLogic& farm, int id) {
    int count = 0;
    for (const auto& loot : farm.LootItemList) count += loot->ID == id ? 1 : 0;
    return count;
}

TEST_F(TownTest, AGoldenAxeFellsATreeAtOnceAndWithoutOneItTakesThreeHits) {
    GameData::Instance().Axe_gold_num = 2;
    const auto tree = std::make_shared<Tree>(1, 10);
    tree->Attacked({1, 1, 0});
    EXPECT_LE(tree->HP, 0);
    EXPECT_EQ(GameData::Instance().Axe_gold_num, 1);
    EXPECT_EQ(LootOf(farm, 1), 3);

    GameData::Instance().Axe_gold_num = 0;
    const auto oak = std::make_shared<Tree>(1, 11);
    oak->Attacked({1, 1, 0});
    oak->Attacked({1, 1, 0});
    EXPECT_EQ(oak->HP, 1);
    oak->Attacked({1, 1, 0});
    // The first tree's three pieces are still in the list, so three more make six.
    EXPECT_EQ(LootOf(farm, 1), 6);
    oak->Attacked({1, 1, 0});
    EXPECT_EQ(LootOf(farm, 1), 6) << "it falls only once";
}

TEST_F(TownTest, AnUnknownRockIsAPlainOneAndBerriesRipenOnTheirTimer) {
    const auto rock = std::make_shared<Stone>(7, 1);
    EXPECT_EQ(rock->ID, 1);
    EXPECT_EQ(rock->modelstr, "stone_modelpkg");
    for (int i = 0; i < 3; ++i) rock->Attacked(Vec3(0));
    EXPECT_EQ(LootOf(farm, 4), 2);

    const auto bush = std::make_shared<Jiangguo>(1, 5);
    EXPECT_FALSE(bush->BDoing());
    // At 30 frames a second, 361 frames are twelve seconds and one frame more, which carries the
    // timer past its end.
    for (int i = 0; i < 12 * 30 + 1; ++i) {
        Frames();
        bush->Update();
    }
    EXPECT_EQ(bush->State, 1);
    EXPECT_TRUE(bush->BDoing());
    bush->Attacked(Vec3(0));
    bush->Attacked(Vec3(0));
    EXPECT_EQ(LootOf(farm, 5), 5);
}

TEST_F(TownTest, AWaterEdgeSwapsItsPictureEachPeriodAndCarriesTheOvershoot) {
    RegisterWorldComponents();
    Node& edge =
        Build(R"(<node name="edge"><Sprite src="qiao1"/><WaterEdgeMono s1="qiao1" s2="qiao2" ct="0.2"/></node>)");
    const Sprite& sprite = edge.Get<Sprite>();
    std::string shown = sprite.SpriteName();
    int swaps = 0;
    for (int i = 0; i < 60; ++i) {
        Frames();
        // Comparing with the picture of the frame before counts changes only, whichever of the two
        // pictures is shown first.
        if (sprite.SpriteName() != shown) ++swaps;
        shown = sprite.SpriteName();
    }
    EXPECT_NEAR(swaps, 10, 1) << "two seconds at one swap every 0.2 s";
}

}  // namespace
}  // namespace foothill
