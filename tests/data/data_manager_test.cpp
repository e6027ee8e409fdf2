/*
 * Loads the packed configuration tables through DataManager and checks lookups, the reworking of
 * rows after loading and the handling of tables that are absent, empty or damaged. A test first
 * swaps or removes packed tables and then calls Load, which gives 1 when the start went through
 * and 0 when a table stopped it. Lookups return a Row that tests false when nothing matches.
 */
#include "data/data_manager.h"

#include <gtest/gtest.h>

#include "data/ids.h"
#include "data/language.h"
#include "data/support/tables_test.h"

namespace foothill {
namespace {

using DataManagerTest = TablesTest;

TEST_F(DataManagerTest, LoadsEveryTableAndCallsBackOnce) {
    EXPECT_EQ(Load(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(data / "android"));
    EXPECT_EQ(tables.GetItemConfig(item_id::kIronOre)->id, item_id::kIronOre);
    EXPECT_EQ(tables.GetBuildConfig(build_id::kInn)->type, EBuildType_funHouse);
    // The visitors' templates; battle fighters follow them.
    EXPECT_EQ(std::ranges::count_if(tables.GetHeroList(),
                                    [](const HeroConfig& hero) { return hero.id <= kHeroTemplateCount; }),
              kHeroTemplateCount);
    EXPECT_EQ(Language::GetLanguage(Language::queren), "确定");
    // Leaves out the first letter to catch both Error and error.
    EXPECT_FALSE(log.Contains("rror"));
}

TEST_F(DataManagerTest, LookupsGiveTheFirstRowOfAnIdOrNone) {
    ItemConfigTable items;
    // Two rows share the id 7, and the 0 stands for a row whose id is left unset below.
    for (const auto& [id, sell] : {std::pair{7, 1}, {7, 2}, {0, 3}, {9, 4}}) {
        ItemConfig row;
        if (id != 0) SetField(row, row.id, id);
        SetField(row, row.sell_gold, sell);
        items.Data.push_back(row);
    }
    Replace(items);
    Load();

    EXPECT_EQ(tables.GetItemConfig(7)->sell_gold, 1);
    // A row written without an id reads as id 0 and can be looked up as such.
    EXPECT_EQ(tables.GetItemConfig(0)->sell_gold, 3);
    const Row<ItemConfig> missing = tables.GetItemConfig(8);
    EXPECT_FALSE(missing);
    // A missing row has to be tested before use, since reaching through it throws.
    EXPECT_THROW(missing->sell_gold, std::out_of_range);
    // The second row with id 7 cannot be reached by lookup but stays in the table.
    EXPECT_EQ(tables.GetItemTable().Data.Count(), 4);
}

TEST_F(DataManagerTest, MineLayersAreFoundByTypeAndLayer) {
    MineConfigTable mines;
    for (const int layer : {1, 2}) {
        MineConfig row;
        row.id = layer;
        SetField(row, row.type, 211);
        SetField(row, row.layer, layer);
        mines.Data.push_back(row);
    }
    Replace(mines);
    Load();
    EXPECT_EQ(tables.GetMineConfig(211, 2)->id, 2);
    // Type and layer must both match: here the layer is wrong, in the next line the type.
    EXPECT_FALSE(tables.GetMineConfig(211, 3));
    EXPECT_FALSE(tables.GetMineConfig(212, 1));
}

TEST_F(DataManagerTest, HandStepsBecomePositions) {
    WeaponActionConfigTable hands;
    WeaponActionConfig row;
    row.id = 1;
    SetField(row, row.run_offx, {3, 2, -1});
    // One entry longer than run_offx, to see what becomes of the surplus.
    SetField(row, row.run_offy, {1, 1, 1, 9});
    SetField(row, row.idle_offx, {0, 4, 4});
    SetField(row, row.idle_offy, {0, 0, 0});
    hands.Data.push_back(row);
    WeaponActionConfig still;
    still.id = 2;
    // The list is set but empty, which is allowed: the load below still succeeds.
    SetField(still, still.run_offx, {});
    SetField(still, still.idle_offx, {});
    hands.Data.push_back(still);
    Replace(hands);

    EXPECT_EQ(Load(), 1);
    const Row<WeaponActionConfig> read = tables.GetWeaponActionConfig(1);
    // Each entry becomes the sum of the steps so far: 3, 3 + 2 = 5, 5 - 1 = 4.
    EXPECT_EQ(read->run_offx, (List<int>{3, 5, 4}));
    // Three x steps sum three y steps, 1, 2 and 3; the surplus 9 is left as it was.
    EXPECT_EQ(read->run_offy, (List<int>{1, 2, 3, 9}));
    EXPECT_EQ(read->idle_offx, (List<int>{0, 4, 8}));
}

TEST_F(DataManagerTest, HandsWithoutTheirListsStopTheStart) {
    WeaponActionConfigTable hands;
    WeaponActionConfig shortY;
    shortY.id = 1;
    SetField(shortY, shortY.run_offx, {1, 2});
    // Shorter than run_offx, so the second step has no y and the start stops.
    SetField(shortY, shortY.run_offy, {1});
    SetField(shortY, shortY.idle_offx, {});
    hands.Data.push_back(shortY);
    Replace(hands);
    EXPECT_EQ(Load(), 0);

    // Mends the y list first, so that the x list removed below is the one thing left to stop the
    // start.
    hands.Data[0].run_offy = {1, 1};
    // Resetting the bit as well as clearing the list makes run_offx absent. Set but empty, it
    // would load.
    hands.Data[0].isset.reset(6);
    hands.Data[0].run_offx.clear();
    Replace(hands);
    EXPECT_EQ(Load(), 0);
}

TEST_F(DataManagerTest, MissingTableIsNamedAndStopsTheStart) {
    Remove("SceneConfig");
    EXPECT_EQ(Load(), 0);
    EXPECT_TRUE(log.Contains("the table SceneConfig_txtpkg is missing"));
}

// A table without bytes is reported by name and reads as empty; only the tables that work on their rows stop.
TEST_F(DataManagerTest, TableWithoutBytesIsReportedAndEmpty) {
    Remove("ItemConfig");
    EXPECT_EQ(Load(), 0);
    // The empty delivery gives 1 where Load gave 0: a table without rows is reported, yet it does
    // not hold up the start.
    EXPECT_EQ(Deliver("ItemConfig"), 1);
    EXPECT_TRUE(log.Contains("the table ItemConfig_txtpkg has no bytes"));
    EXPECT_FALSE(tables.GetItemConfig(item_id::kIronOre));
    EXPECT_TRUE(tables.GetItemTable().Data.empty());

    // These three have their rows worked on after reading, so without bytes even the delivery
    // leaves the result at 0.
    for (const char* table : {"HeroConfig", "MonsterConfig", "WeaponActionConfig"}) {
        Remove(table);
        EXPECT_EQ(Load(), 0);
        EXPECT_EQ(Deliver(table), 0) << table;
    }
}

TEST_F(DataManagerTest, MalformedTableKeepsItsFirstRowsAndStopsTheStart) {
    std::string scenes = Packed("SceneConfig");
    // Cuts the packed table in the middle, so some rows are whole and the rest are lost.
    scenes.resize(scenes.size() / 2);
    Replace("SceneConfig", scenes);
    EXPECT_EQ(Load(), 0);
    EXPECT_GT(tables.GetSceneList().Count(), 0);
    // The rows read before the cut are kept and can be looked up, though the start has stopped.
    EXPECT_LT(tables.GetSceneList().Count(), kStageCount);
    EXPECT_TRUE(tables.GetSceneConfig(1));
}

TEST_F(DataManagerTest, NamesAndStrayDeliveries) {
    EXPECT_EQ(DataManager::FindEnum("ItemConfig_txtpkg"), ETXT_NAME::ItemConfig);
    EXPECT_EQ(DataManager::FindEnum("CreateConfig_txtpkg"), ETXT_NAME::CreateConfig);
    // Names are matched by exact case, and an unknown one gives Max.
    EXPECT_EQ(DataManager::FindEnum("itemconfig_txtpkg"), ETXT_NAME::Max);

    // An empty name and a parameter that is not a string are both reported as a null name.
    tables.LoadTxtCallBack(0, std::string());
    tables.LoadTxtCallBack(0, 7);
    EXPECT_EQ(log.Count("Load txtname is null!"), 2);
    Deliver("ShiLianConfig");
    EXPECT_EQ(log.Count("no table is registered"), 1);
}

TEST_F(DataManagerTest, UnloadedTablesAreNone) {
    // Nothing has been loaded in this test, so lookups must answer with an empty row, and the
    // table itself with null, instead of failing.
    EXPECT_FALSE(tables.GetBattleSkillConfig(1));
    EXPECT_EQ(tables.GetBattleSkillConfigTable(), nullptr);
    EXPECT_FALSE(tables.GetChengjiuConfig(1));
}

}  // namespace
}  // namespace foothill
