/*
 * Plays the mine in simulated time: where the player arrives, bombs, digging, loot picked up, and
 * the pets and elves that move about with the player. Most cases enter a layer with a fixed seed,
 * change cells or positions directly, then let Play or Walk run and look at the state that
 * results. A cell is 64 units wide; the map data and Pos are addressed by row and column, while
 * tiles held as Vec2 put the column in x.
 */
#include <algorithm>

#include "core/global_variable.h"
#include "data/player/game_data.h"
#include "widgets/label_widget.h"
#include "world/mine/bomb_item.h"
#include "world/mine/jingling_mine.h"
#include "world/mine/mine_test.h"
#include "world/objects/npc.h"

namespace foothill {
namespace {

TEST_F(MineTest, ThePlayerStartsBelowTheEntranceOrOnTheExit) {
    Enter(2, 1, 1);
    // Pos keeps the row in x and the column in y, the reverse of a tile, so the two are swapped
    // here. The player stands two rows below the entrance.
    EXPECT_EQ(mine.myPlayer->GetTile(), Vec2(static_cast<float>(map.inpos.y), static_cast<float>(map.inpos.x + 2)));
    EXPECT_EQ(mine.InType, 0);
    // The exit is copied before Clear, and the layer is saved first so that the second visit finds
    // the same one.
    const Pos exit = map.outpos;
    mine.Save();
    mine.Clear();
    Frame();
    Enter(2, 1, 2);
    EXPECT_EQ(mine.myPlayer->GetTile(), Vec2(static_cast<float>(exit.y), static_cast<float>(exit.x)));
}

TEST_F(MineTest, TheDeepestLayerHasNoWayDownAndNextMapStaysOnIt) {
    Enter(4, kDeepestMineLayer);
    EXPECT_TRUE(
        std::none_of(mine.ExItemList.begin(), mine.ExItemList.end(), [](const auto& spot) { return spot->ID == 202; }));
    // There is no deeper layer to go to, so the number stays while the rest of the change still
    // runs: the player arrives as from above and the state returns to null.
    mine.NextMap();
    EXPECT_EQ(mine.MineLayer, kDeepestMineLayer);
    EXPECT_EQ(mine.InType, 1);
    EXPECT_EQ(GameData::Instance().MineMapLayer, kDeepestMineLayer);
    EXPECT_EQ(mine.mineState, EMineState_null);
}

TEST_F(MineTest, OneBombACellAndItsBlastHurtsOnlyWithinOneCell) {
    Enter(6);
    const Vec2 start = mine.myPlayer->GetTile();
    EXPECT_TRUE(mine.BAndAddBomb());
    // The first bomb still lies on the player's cell, so a second one there is refused.
    EXPECT_FALSE(mine.BAndAddBomb());
    Frame();
    const auto bomb = mine.bombItemList[0];
    ASSERT_TRUE(bomb->timelabel);
    EXPECT_EQ(bomb->timelabel->Text(), "3");
    Play(0.1F);
    EXPECT_EQ(bomb->timelabel->Text(), "2.9");

    // A second bomb on another cell; the player steps one cell diagonally away from the first.
    StandOn(static_cast<int>(start.y) + 1, static_cast<int>(start.x) + 1);
    const int hp = GameData::Instance().HP();
    Play(3.5F);
    EXPECT_EQ(GameData::Instance().HP(), hp - 2);
    // The bomb stays in the list for a while after its blast, so the list is checked only after
    // this further wait.
    Play(1.2F);
    EXPECT_TRUE(mine.bombItemList.empty());

    StandOn(static_cast<int>(start.y), static_cast<int>(start.x));
    ASSERT_TRUE(mine.BAndAddBomb());
    // Two rows away is outside the blast, so the health keeps the value left by the first bomb.
    StandOn(static_cast<int>(start.y) + 2, static_cast<int>(start.x));
    Play(3.6F);
    EXPECT_EQ(GameData::Instance().HP(), hp - 2);
}

TEST(BombCountdown, ShowsOneDecimalWithoutATrailingZero) {
    // A value halfway between two tenths goes to the even digit: 0.25 shows as 0.2, but 0.35 as
    // 0.4.
    const std::pair<float, const char*> cases[] = {{3, "3"},      {2.9F, "2.9"},  {2.0F, "2"},   {1.5F, "1.5"},
                                                   {0.1F, "0.1"}, {0.25F, "0.2"}, {0.35F, "0.4"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(BombItem::CountdownText(seconds), text) << seconds;
}

TEST_F(MineTest, PetsFollowTheTrailSevenPointsBehind) {
    Enter(6);
    mine.heroPostList.clear();
    // With no trail to follow, a pet is placed 10 units above the player.
    EXPECT_EQ(mine.GetPetPos(1), mine.PlayerPosition() + Vec3(0, 10, 0));
    // Each point's x is its own index, so the position returned tells which point of the trail was
    // chosen.
    for (int i = 0; i < 20; ++i) mine.heroPostList.push_back(Vec3(static_cast<float>(i), 0, 0));
    EXPECT_EQ(mine.GetPetPos(1), Vec3(7, 0, 0));
    GlobalVariable::PlayerMoveSpeed = 330;
    EXPECT_EQ(mine.GetPetPos(2), Vec3(12, 0, 0));
    // The speed is a global that outlives this case, so it is put back for those that follow.
    GlobalVariable::PlayerMoveSpeed = 230;
}

TEST_F(MineTest, HoldingTheStickAgainstRockDigsItAboutTwiceASecond) {
    Enter(11);
    const auto [row, column] = RockRightOfFloor(map);
    ASSERT_GE(row, 0);
    StandOn(row, column - 1);
    // From the middle of the cell, 20 units to the right leave 12 to the rock's edge, so the next
    // steps push against it.
    mine.myPlayer->SetPosition(mine.PlayerPosition() + Vec3(20, 0, 0));
    for (int frame = 0; frame < 3; ++frame) mine.Walk(90, 1.0F / 30);
    EXPECT_EQ(mine.playerState, EAIState_Mine);
    int frames = 0;
    // The limit of 120 frames ends the loop if the rock never breaks. At 30 frames a second, the
    // 40 to 50 allowed below are about 1.3 to 1.7 seconds.
    while (map.mdata(row, column) >= kMineRock && frames < 120) {
        mine.Walk(90, 1.0F / 30);
        Play(1.0F / 30);
        ++frames;
    }
    EXPECT_EQ(map.mdata(row, column), 0);
    EXPECT_GE(frames, 40);
    EXPECT_LE(frames, 50);
}

TEST_F(MineTest, HoldingTheStickTowardsTheEdgeOnlyWalks) {
    Enter(11);
    map.mdata(3, 2) = 0;
    StandOn(3, 2);
    // The stick points left for ten steps, yet the player stays at the cell's centre, x = 160, and
    // never changes to digging.
    for (int frame = 0; frame < 10; ++frame) mine.Walk(-90, 1.0F / 30);
    EXPECT_EQ(mine.playerState, EAIState_walk);
    EXPECT_EQ(mine.PlayerPosition().x, 2 * 64 + 32);
}

TEST_F(MineTest, LootThatSettlesNearThePlayerGoesIntoTheBag) {
    Enter(6);
    const int before = GameData::Instance().GetItemNum(513);
    const Vec3 at = mine.PlayerPosition();
    mine.CreateLootItem(513, at + Vec3(64, 0, 0), at);
    Play(1);
    EXPECT_EQ(GameData::Instance().GetItemNum(513), before + 1);
    EXPECT_TRUE(std::none_of(mine.LootItemList.begin(), mine.LootItemList.end(),
                             [](const auto& loot) { return loot->ID == 513; }));
}

TEST_F(MineTest, AnElfThatFindsNoWayToARockGivesItUp) {
    Enter(6);
    auto elf = std::make_shared<JinglingMine>(50, 10);
    elf->PosTile = mine.myPlayer->GetTile();
    elf->LoadAndInstance();
    mine.jinglingList.push_back(elf);
    Frame();
    // A rock at the far corner, walled in by rock on every side.
    EXPECT_FALSE(elf->BAndMoveToDigpos(map.width - 4, map.height - 4, true) &&
                 map.mdata(map.height - 4, map.width - 5) >= kMineRock);
    // The target at (6, 6) is surrounded by two rings of rock, so no floor cell next to it is left
    // to stand on.
    for (int row = 4; row <= 8; ++row) {
        for (int column = 4; column <= 8; ++column) map.mdata(row, column) = kMineRock;
    }
    // The cells were written directly, so the path finder has to be set up again before it is
    // asked for a way.
    map.InitAstar();
    EXPECT_FALSE(elf->BAndMoveToDigpos(6, 6, true));
    EXPECT_EQ(elf->DigPos, 0);
}

TEST_F(MineTest, AnElfBetweenTwoRocksDigsTheRightOneFromWhereItStands) {
    Enter(6);
    const auto [row, column] = RockRightOfFloor(map);
    map.mdata(row, column - 2) = kMineRock;
    auto elf = std::make_shared<JinglingMine>(50, 10);
    elf->PosTile = Vec2(static_cast<float>(column - 1), static_cast<float>(row));
    elf->LoadAndInstance();
    mine.jinglingList.push_back(elf);
    Frame();
    elf->Think();
    // The target is packed into one number, the row plus 100 times the column: row 5, column 7
    // gives 705. Zero stands for no target.
    EXPECT_EQ(elf->DigPos, row + column * 100);
    EXPECT_EQ(elf->currentState, EAIState_Move);
    // The rock is held for this elf.
    EXPECT_FALSE(map.BCanDig(row, column, nullptr));
}

// The last step towards a rock aims at the side of the cell that faces it: above the rock's row (a smaller row
// number) the left half, level with it or below the right half; every other step aims at the cell's middle.
TEST_F(MineTest, AnElfAimsItsLastStepAtTheSideFacingTheRock) {
    constexpr int kColumn = 7;
    constexpr int kRockRow = 5;
    struct Case {
        std::vector<Vec2> path;
        float x_offset;
        float y_offset;
    };
    const Vec2 above{kColumn, kRockRow - 1};
    const Vec2 level{kColumn, kRockRow};
    const Vec2 below{kColumn, kRockRow + 1};
    const Vec2 beside{kColumn + 1, kRockRow - 1};
    // For the first case the cell is column 7, row 4, so the aim is x = 448 + 16 = 464 and y = -32
    // - 256 - 16 = -304. The fourth ends in another column than the rock, and the fifth still has
    // a step to go, so both aim at the middle.
    const Case cases[] = {
        {{above}, 16, -16}, {{level}, 48, -16}, {{below}, 48, -16}, {{beside}, 32, 0}, {{above, below}, 32, 0},
    };
    JinglingMine elf(50, 10);
    elf.DigPos = kRockRow + kColumn * 100;
    for (const Case& c : cases) {
        elf.MoveList = c.path;
        const Vec2 cell = c.path.front();
        elf.NextMove();
        EXPECT_NEAR(elf.aimPos.x, cell.x * kMineCell + c.x_offset, 5) << cell.x << "," << cell.y;
        EXPECT_NEAR(elf.aimPos.y, -32 - cell.y * kMineCell + c.y_offset, 5) << cell.x << "," << cell.y;
        // The step taken is removed from the front of the path, so a path of one cell is then
        // empty.
        EXPECT_EQ(elf.MoveList.size(), c.path.size() - 1);
    }
}

TEST_F(MineTest, ABreakEffectOutlivingItsLayerDoesNoHarm) {
    Enter(6);
    map.ShowMineEff(5, 5);
    Frame(2);
    // The layer is cleared while the effect is still showing, so its end comes when the layer has
    // gone. The second effect is started with no layer at all.
    mine.Clear();
    Seconds(1.5F);
    map.ShowMineEff(5, 5);
    Seconds(1.5F);
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

}  // namespace
}  // namespace foothill
