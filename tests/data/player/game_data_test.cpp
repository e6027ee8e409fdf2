/*
 * Drives the player's state through its public calls: currencies, health and stamina, the bag, the
 * storage groups, equipment rolls and the team. The fixture extends the item table, loads it and
 * starts a new game, so a test begins with five material entries and no gold. Bag entries are
 * reached by item id or by uid, and uids come from the counter itemUIDIndex. Several tests compare
 * that counter to see whether a call made a new entry or changed an old one.
 */
#include "data/player/game_data.h"

#include <gtest/gtest.h>

#include "core/game_event_mgr.h"
#include "data/ids.h"
#include "data/player/battle_config.h"
#include "data/support/player_test.h"

namespace foothill {
namespace {

constexpr int kSword = 30;
constexpr int kShield = 31;

class GameDataTest : public PlayerTest {
protected:
    // The rows must be in place before Load, and Load before Init, since the bag of a new game is
    // filled with items from these tables.
    GameDataTest() {
        // The real items, and two pieces of equipment.
        ItemConfigTable items = tables.GetItemTable();
        for (const int id : {kSword, kShield}) {
            ItemConfig row;
            SetField(row, row.id, id);
            SetField(row, row.type, EItemType::Equipment);
            items.Data.push_back(row);
        }
        for (const int id : {item_id::kBomb, item_id::kWings}) {
            ItemConfig row;
            SetField(row, row.id, id);
            SetField(row, row.type, EItemType::Material);
            items.Data.push_back(row);
        }
        Replace(items);
        Load();
        game.Init();
    }

    // Counts the events of that id, keeping the last argument.
    struct EventCounter {
        // The handler captures this, so a counter has to stay where it was built for as long as it
        // is registered.
        EventCounter(int id)
            : handler(HandlerEvent::Fresh([this](const std::any& param) {
                  ++count;
                  last = param;
              })),
              event(id) {
            GameEventMgr::Instance().RegisterEvent(event, handler);
        }
        // Without this the event manager would keep a handler that points to a destroyed counter.
        ~EventCounter() { GameEventMgr::Instance().UnRegisterEvent(event, handler); }
        int count = 0;
        std::any last;
        HandlerEvent handler;
        int event;
    };
};

TEST_F(GameDataTest, NewGame) {
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(game.GetDiamond(), 0);
    EXPECT_EQ(game.GetBone(), 0);
    EXPECT_EQ(game.HP(), 12);
    EXPECT_EQ(game.TiLi(), 200);
    ASSERT_EQ(game.ItemList.Count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(game.ItemList[i]->ID, item_id::kBasicMaterials[static_cast<std::size_t>(i)]);
        EXPECT_EQ(game.ItemList[i]->GetNum(), i == 0 ? 500 : 200);
        EXPECT_EQ(game.ItemList[i]->UID, 10 + i);
    }
    // Uids start at 10, so the five entries take 10 to 14 and 15 is the next one to give out.
    EXPECT_EQ(game.itemUIDIndex, 15);
    EXPECT_EQ(quests.ID, kFirstTaskId);
    EXPECT_EQ(farm.Level, 1);
    EXPECT_GT(farm.MaxExp, 20);
}

TEST_F(GameDataTest, CurrenciesNeverGoBelowZeroAndGoldStopsAtTheCap) {
    EventCounter changes(BattleConfig::GoldChange_event);
    game.AddGold(250);
    game.UseGold(1000);
    EXPECT_EQ(game.GetGold(), 0);
    game.AddDiamond(5);
    game.UseDiamond(2);
    EXPECT_EQ(game.GetDiamond(), 3);
    // A negative AddBone goes below zero, whereas UseGold above stopped there.
    game.AddBone(-4);
    EXPECT_EQ(game.GetBone(), -4);
    // Gold, diamonds and bones raise the same event, once for each of the five calls.
    EXPECT_EQ(changes.count, 5);

    // The cap is on the stored value, which is gold less the mask.
    game.Save();
    const std::string file = SaveFile();
    // The mask is the first two bytes of the file, low byte first. The casts keep a byte of 0x80
    // or more from turning negative and filling the upper bits.
    const int mask = static_cast<unsigned char>(file[0]) | static_cast<unsigned char>(file[1]) << 8;
    // With gold at 0 the stored value is minus the mask, so a mask above 9,999 leaves the first
    // add short of the cap. The second add passes it for any mask.
    game.AddGold(999'999'999);
    game.AddGold(999'999'999);
    EXPECT_EQ(game.GetGold(), 999'990'000 + mask);
}

TEST_F(GameDataTest, HealthAndStaminaStayInRangeAndReportTheAmountAsked) {
    EventCounter hp(BattleConfig::HPChange_event);
    // SetHP raises no event: the count below is 2, for HPAdd and HPDec alone.
    game.SetHP(3);
    game.HPAdd(100);
    EXPECT_EQ(game.HP(), 12);
    // The event carries the 100 that was asked for, not the 9 points gained from 3 to 12.
    EXPECT_EQ(std::any_cast<int>(hp.last), 100);
    game.HPDec(100);
    EXPECT_EQ(game.HP(), 0);
    EXPECT_EQ(hp.count, 2);
    game.TiLiAdd(50);
    EXPECT_EQ(game.TiLi(), 200);
    EXPECT_TRUE(game.bEat());
}

TEST_F(GameDataTest, BagRules) {
    const int before = game.itemUIDIndex;
    // The amount of a pack is ignored: asking for 1 and then 7 packs yields 10 bombs in all.
    game.AddItem(item_id::kBombPack, 1);
    game.AddItem(item_id::kBombPack, 7);
    EXPECT_EQ(game.GetItemNum(item_id::kBomb), 10);
    game.AddItem(kSword, 3);
    game.AddItem(kSword, 1);
    EXPECT_EQ(game.GetItemNum(kSword), 1);
    // One uid went to the bombs, whose second pack joined the first entry, and one to each sword.
    // The 3 asked for still made a single sword.
    EXPECT_EQ(game.itemUIDIndex, before + 3);
    // An amount of 0 gives one pair of wings, and repeating it does not add a second.
    game.AddItem(item_id::kWings, 0);
    EXPECT_EQ(game.GetItemNum(item_id::kWings), 1);
    game.AddItem(item_id::kWings, 0);
    EXPECT_EQ(game.GetItemNum(item_id::kWings), 1);

    game.AddItem(item_id::kGold, 250);
    EXPECT_EQ(game.GetGold(), 250);
    EXPECT_FALSE(game.GetItemDataByID(item_id::kGold));

    // An id without a row is refused and uses up no uid.
    const int uids = game.itemUIDIndex;
    game.AddItem(4242, 5);
    EXPECT_FALSE(game.GetItemDataByID(4242));
    EXPECT_EQ(game.itemUIDIndex, uids);
    EXPECT_TRUE(log.Contains("itemdata config null id=4242"));

    // Taking 50 of 200 leaves 150; taking more than is left removes the entry instead of leaving a
    // negative number.
    game.RemoveItemByID(item_id::kCrystal, 50);
    EXPECT_EQ(game.GetItemNum(item_id::kCrystal), 150);
    game.RemoveItemByID(item_id::kCrystal, 500);
    EXPECT_FALSE(game.GetItemDataByID(item_id::kCrystal));
    game.ChangeItemNum(game.GetItemDataByID(item_id::kCoal)->UID, -200);
    EXPECT_FALSE(game.GetItemDataByID(item_id::kCoal));
    EXPECT_FALSE(game.GetItemData(0));
}

TEST_F(GameDataTest, SortingPutsTypesThenBetterEquipmentFirst) {
    game.AddItem(kShield, 1);
    game.AddItem(kSword, 1);
    game.AddItem(kSword, 1);
    game.SortItem();
    EXPECT_EQ(game.EquipDataList.Count(), 3);
    for (int i = 0; i + 1 < game.ItemList.Count(); ++i) {
        // Asks whether a later entry would go before its neighbour, so equal neighbours pass in
        // either order.
        EXPECT_FALSE(game.Cardsort(*game.ItemList[i + 1], *game.ItemList[i])) << i;
    }
}

TEST_F(GameDataTest, StorageGroupsHoldTwentyEntries) {
    for (int piece = 0; piece < 20; ++piece) {
        ASSERT_TRUE(game.BCanAddCangku(kSword, 2, true));
        // The amount of 5 is ignored for equipment; each call stores one piece with its own uid
        // and fills one of the twenty places.
        game.AddCangkuItem(kSword, 5, 2, 100 + piece);
    }
    EXPECT_FALSE(game.BCanAddCangku(kSword, 2, true));
    EXPECT_TRUE(game.BCanAddCangku(kSword, 3, true));
    EXPECT_EQ(game.GetCankuItemData(kSword, 2, 105)->UID, 105);
    EXPECT_EQ(game.GetCankuItemData(kSword, 2, 105)->GetNum(), 1);

    game.CangkuItemList.clear();
    // An amount of 0 counts as 1, so 1 and 4 make 5 in one entry, and the second uid opens no
    // entry of its own.
    game.AddCangkuItem(item_id::kIronOre, 0, 1, 50);
    game.AddCangkuItem(item_id::kIronOre, 4, 1, 51);
    EXPECT_EQ(game.CangkuItemList.Count(), 1);
    EXPECT_EQ(game.GetCankuItemData(item_id::kIronOre, 1, 0)->GetNum(), 5);
    EXPECT_TRUE(game.BCankuHaveItem(1));
    game.ChangeCangkuItemNum(item_id::kIronOre, -5, 1);
    EXPECT_FALSE(game.BCankuHaveItem(1));
    EXPECT_FALSE(game.GetCankuItemData(4242, 1, 0));
    EXPECT_TRUE(log.Contains("GetCankuItemData error  id=4242"));
}

TEST_F(GameDataTest, EquipmentRollsAreMadeOnceAndForgottenWithTheirLock) {
    // The first request makes the roll and later ones return the same object. Holding the pointer
    // here also keeps it alive for the search after its removal.
    const auto roll = game.GetEquipData(77);
    EXPECT_EQ(game.GetEquipData(77), roll);
    EXPECT_GE(roll->Quality, 2);
    EXPECT_LE(roll->Quality, 5);
    EXPECT_EQ(roll->SkillID != 0, roll->Quality == 5);
    game.LockUIDList.push_back(77);
    game.RemoveEquipData(77);
    EXPECT_TRUE(game.LockUIDList.empty());
    EXPECT_EQ(std::ranges::count(game.EquipDataList, roll), 0);
}

TEST_F(GameDataTest, TeamMembershipLooksAtTheFirstSixOnly) {
    game.TeamUIdList = {1, 2, 3, 4, 5, 6, 7};
    EXPECT_TRUE(game.BInTeam(6));
    EXPECT_FALSE(game.BInTeam(7));
}

}  // namespace
}  // namespace foothill
