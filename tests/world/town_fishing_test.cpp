/*
 * Follows two fish through their states, one in open water and one set down on land, to check
 * movement and removal. Each is loaded, given two frames for its nodes, and then updated by hand
 * after every frame.
 */
#include "world/fishing/fishing_pieces.h"
#include "world/town_test.h"

namespace foothill {
namespace {

// A fish swims only where the tile and the one above it are water, and from its fourth decision on it may leave.
TEST_F(TownTest, TownFishSwimInWaterAndFadeAwayAfterAFewDecisions) {
    farm.Load();
    const auto fish = std::make_shared<Fish>(105, 1);
    fish->PosTile = {3, 3};
    ASSERT_TRUE(Fish::BCouldReach(3, 3)) << "beyond the town's land is water";
    fish->LoadAndInstance();
    farm.otherItemList.push_back(fish);
    Frame(2);
    ASSERT_TRUE(fish->RootTrans);
    EXPECT_EQ(fish->currentState, EAIState_idle);
    EXPECT_EQ(fish->Position(), Vec3(3 * 64 + 32, -(3 * 64) - 32, 0));

    const auto stranded = std::make_shared<Fish>(106, 1);
    stranded->PosTile = {70, 52};
    ASSERT_FALSE(Fish::BCouldReach(70, 52)) << "the middle of the town is land";
    stranded->LoadAndInstance();
    Frame(2);
    int moves = 0;
    // At 30 frames a second this allows forty seconds and ends as soon as the fish asks to be
    // removed. Until index passes kDecisionsBeforeFading the fish may idle or move but must not
    // enter the dying state.
    for (int i = 0; i < 30 * 40 && !fish->BRemove; ++i) {
        Frame();
        fish->Update();
        stranded->Update();
        if (fish->currentState == EAIState_Move) ++moves;
        if (fish->index <= Fish::kDecisionsBeforeFading) {
            EXPECT_NE(fish->currentState, EAIState_die);
        }
    }
    EXPECT_GT(moves, 0);
    EXPECT_TRUE(fish->BRemove) << "gone within forty seconds";
    EXPECT_TRUE(std::ranges::find(farm.otherItemList, fish) == farm.otherItemList.end());
    EXPECT_EQ(stranded->Position(), Vec3(70 * 64 + 32, -(52 * 64) - 32, 0)) << "land all round: it never moves";
}

}  // namespace
}  // namespace foothill
