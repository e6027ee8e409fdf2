/*
 * Plays one whole trip over the explore map: a box, its loot, ore, a monster, the way on, and
 * home. Each decision fills the map's MoveList, Walk carries the player along it and empties it,
 * and the test then acts on what stands there. The steps build on each other, since loot, ore and
 * monsters dealt with earlier must be gone before the next decision is made.
 */
#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/battle_map_logic.h"
#include "battle/battle_map_manager.h"
#include "battle/battle_map_objects.h"
#include "battle/battlelogic.h"
#include "battle/support/fight_driver.h"
#include "data/player/game_data.h"
#include "screens/battle/battle_pause_ui.h"
#include "screens/battle/battle_ui.h"
#include "support/play_test.h"
#include "ui/framework/panel_manager.h"
#include "units/a_star_utils.h"
#include "units/player.h"
#include "world/objects/loot_item.h"

namespace foothill {
namespace {

constexpr int kKnight = 9101;
constexpr int kSlime = 9104;
constexpr int kNormalAttack = 1;

class ExploreTourTest : public PlayTest {
protected:
    // The game's own singletons, so a field set here is what the running frames work with.
    BattleMapLogic& map = BattleMapLogic::Instance();
    BattleMapManager& ground = BattleMapManager::Instance();

    void Frames(int count) { Script("frames " + std::to_string(count) + "\n"); }
    bool IsOpen(const std::string& panel) {
        std::istringstream names(Script("panels\n"));
        for (std::string name; names >> name;) {
            if (name == panel) return true;
        }
        return false;
    }
    Vec2 Tile() const { return map.myPlayer->GetTile(); }

    // Walks the chosen path cell by cell; every step goes to a passable neighbour.
    void Walk() {
        // A failed assertion leaves only this helper; the test that called it goes on.
        ASSERT_FALSE(map.MoveList.empty());
        // The path starts with the player's own cell, so the first step has length zero.
        EXPECT_EQ(map.MoveList.front(), Tile());
        Vec2 at = Tile();
        for (const Vec2 cell : map.MoveList) {
            // Each axis may change by one, so a diagonal step passes as well.
            EXPECT_LE(std::abs(cell.x - at.x), 1);
            EXPECT_LE(std::abs(cell.y - at.y), 1);
            map.myPlayer->SetPosition(CellCentre(Pos{static_cast<int>(cell.x), static_cast<int>(cell.y)}));
            at = cell;
            Frames(1);
        }
        // The path is used up; clearing it makes the next Walk depend on a new decision.
        map.MoveList.clear();
    }
    // The tag must be set before thinking, as it selects the goal: on this tour 10 leads to loot,
    // 1 to a monster and 100 to the way on.
    void Decide(int tag) {
        map.GuajiTag = tag;
        map.GuajiThink();
    }
    // True for the same cell too, not only for the eight around it.
    static bool Next(Vec2 a, Pos b) { return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1; }
};

TEST_F(ExploreTourTest, APlayerOpensABoxBreaksOreMeetsAMonsterAndGoesHome) {
    Script("stage explore\n");
    ASSERT_EQ(ground.height, 18);
    ASSERT_TRUE(map.myPlayer && map.myPlayer->RootTrans);
    ASSERT_EQ(map.BoxList.size(), 2u);

    // The stage's decision leads to the closed gold box; its own cell stays blocked.
    const auto box = map.BoxList.front();
    EXPECT_FALSE(ground.BCouldReach(box->TilePos.x, box->TilePos.y));
    Walk();
    EXPECT_TRUE(Next(Tile(), box->TilePos));
    box->SetOpen(true);
    box->LootItem();
    ASSERT_EQ(map.LootItemList.size(), 13u);
    Frames(30);
    EXPECT_TRUE(IsOpen("NewItemUI")) << "the piece of equipment it held is revealed";
    PanelManager::Instance().ClosePanel("NewItemUI");
    Frames(10);

    // Loot that has settled is picked up, nearest first.
    for (const auto& loot : map.LootItemList) loot->State = 1;
    // Counted beforehand, so that eggs already owned do not upset the sum.
    const int eggs = GameData::Instance().GetItemNum(Box::kEggItem);
    Decide(10);
    Walk();
    while (!map.LootItemList.empty()) map.GetLootItem(*map.LootItemList.front());
    // GetLootItem takes each item off the list, which is what ended the loop above.
    EXPECT_EQ(GameData::Instance().GetItemNum(Box::kEggItem), eggs + Box::kEggCount);

    // Ore breaks on the second blow and leaves its loot on its cell.
    const auto ore = map.mapMineList.front();
    // The local handle is still used after the second blow has taken the ore off the list.
    ore->Attacked(map.myPlayer->Position());
    EXPECT_EQ(map.mapMineList.size(), 2u);
    ore->Attacked(map.myPlayer->Position());
    EXPECT_EQ(map.mapMineList.size(), 1u);
    ASSERT_EQ(map.LootItemList.size(), 1u);
    EXPECT_EQ(map.LootItemList.front()->startPosition, CellCentre(ore->TilePos));
    // A blow on ore that is already broken must do no harm.
    ore->Attacked(map.myPlayer->Position());
    Frames(20);

    // The nearest monster starts a fight, which the heroes win; the pause screen's end brings the map back.
    Decide(1);
    Walk();
    // Set before the change of state, and used again after the fight to remove the beaten monster.
    map.BattleMonster = map.MonsterList.front();
    map.ChangeState(EBattleMapState::EBattleMapState_gotoBattle);
    EXPECT_EQ(map.battleState, EBattleMapState::EBattleMapState_gotoBattle);
    EXPECT_TRUE(map.MoveList.empty());
    {
        // The driver advances the game through this callback, one frame at a time, and is gone
        // before the pause screen opens.
        FightDriver fight([this] { Frames(1); });
        for (int i = 0; i < 3; ++i)
            fight.Add({.side = EUnitType::Hero, .row = kKnight, .hp = 400, .attack = 60, .skills = {kNormalAttack}});
        for (int i = 0; i < 2; ++i)
            fight.Add({.side = EUnitType::Monster, .row = kSlime, .hp = 150, .attack = 20, .skills = {kNormalAttack}});
        // The heroes have 3 x 400 = 1200 health against 2 x 150 = 300 and hit three times as hard,
        // so the win is not a close one.
        const FightResult result = fight.Play();
        EXPECT_EQ(result.winner, Battlelogic::kHeroesWon);
        EXPECT_FALSE(result.stuck);
    }
    BattleUI::Instance().Open();
    BattlePauseUI::Instance().Open();
    Frames(5);
    Script("click BattlePauseUI/info/jieshu\nframes 30\n");
    EXPECT_EQ(map.battleState, EBattleMapState::EBattleMapState_normal);
    // Ending the battle also switches off the auto-explore tag that Decide set to 1.
    EXPECT_EQ(map.GuajiTag, 0);
    EXPECT_FALSE(IsOpen("BattlePauseUI"));
    EXPECT_FALSE(IsOpen("BattleUI"));
    // Taken out by hand, so that it is no longer among the map's monsters at the next decision.
    std::erase(map.MonsterList, map.BattleMonster);

    // Only the way on is left to seek.
    Decide(100);
    const Vec2 spot = map.ExItemList.front()->GetTile();
    ASSERT_FALSE(map.MoveList.empty());
    EXPECT_EQ(map.MoveList.back(), spot);
    Walk();

    // The block keeps where the player stands; home is the town.
    BinaryWriter writer;
    ground.Save(writer, Tile());
    BinaryReader reader(writer.Bytes());
    // Wiped between saving and loading, so the birth place checked below can come only from the
    // saved bytes.
    ground.HeroPos = Vec2(0);
    ground.Load(reader);
    EXPECT_EQ(ground.GetBornPos(0), spot);
    map.BackFarm();
    Frames(30);
    EXPECT_EQ(GameData::LogicType, EGameLogicType::farm);
    EXPECT_EQ(map.battleState, EBattleMapState::EBattleMapState_null);
    EXPECT_TRUE(map.BoxList.empty());
    EXPECT_TRUE(IsOpen("MainUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
