/*
 * Covers the team slot with its own file and the boss with its revival timer. Both tests of the
 * slot work on the TeamData singleton, so they set its fields before relying on them. The boss is
 * timed by the platform's wall clock, which the test moves forward by hand.
 */
#include <gtest/gtest.h>

#include "data/player/boss_data.h"
#include "data/player/hero_data.h"
#include "data/player/team_data.h"
#include "data/support/player_test.h"

namespace foothill {
namespace {

using OtherRecordsTest = PlayerTest;

TEST_F(OtherRecordsTest, SlotGoldIsMaskedAndNeverBelowZero) {
    TeamData& slot = TeamData::Instance();
    // As the slot is made; a test before this one may have changed it.
    slot.randomseed = 10;
    slot.gold = 0;
    EXPECT_EQ(slot.GetGold(), 10);
    slot.AddGold(5);
    EXPECT_EQ(slot.GetGold(), 15);
    slot.UseGold(100);
    EXPECT_EQ(slot.GetGold(), 0);
    // The visible gold is gold plus randomseed, so an empty purse is stored as -10 + 10 = 0.
    EXPECT_EQ(slot.gold, -10);
}

TEST_F(OtherRecordsTest, SlotSurvivesASaveAndALoad) {
    TeamData& slot = TeamData::Instance();
    slot.TeamIndex = 3;
    slot.randomseed = 300;
    slot.gold = 200;
    slot.HeroDataList = {std::make_shared<HeroData>(5, 1, 12)};
    MapData::Instance().mapID = 4;
    MapData::Instance().mapProgress[7] = 9;
    slot.Save();
    // One hero takes 132 bytes, plus 12 for each wish on its list.
    EXPECT_EQ(ReadWholeFile(slot.SlotPath(3)).size(), 52u + 132 + 12 * slot.HeroDataList[0]->buyIDList.size());
    // Memory is emptied first, so what is found after Load can only have come from the file.
    slot.HeroDataList.clear();
    slot.gold = 0;
    MapData::Instance().ReInit();
    slot.Load();
    EXPECT_EQ(slot.GetGold(), 500);
    ASSERT_EQ(slot.HeroDataList.Count(), 1);
    EXPECT_EQ(slot.GetHeroData(5)->Level, 12);
    EXPECT_EQ(MapData::Instance().mapProgress[7], 9);
    EXPECT_FALSE(slot.GetHeroData(6));
    // No file was written for slot 4, and Load reports that by throwing.
    slot.TeamIndex = 4;
    EXPECT_THROW(slot.Load(), std::exception);
}

TEST_F(OtherRecordsTest, BossesComeBackStrongerHalfAnHourAfterAKill) {
    BossData boss(1, 1, 0);
    boss.Init();
    EXPECT_EQ(boss.getBossCurrentHP(), 4782);
    boss.KillBoss();
    EXPECT_EQ(boss.GetLevel(), 6);
    EXPECT_EQ(boss.getBossCurrentHP(), 27532);
    platform.ShiftWallClock(100);
    // Half an hour is 1,800 seconds, less the 100 that have passed.
    EXPECT_EQ(boss.GetBossLefeCDTime(), 1700);
    platform.ShiftWallClock(1700);
    EXPECT_EQ(boss.GetBossLefeCDTime(), 0);
    // A kill time ahead of the clock gives no wait instead of a very long one.
    boss.killTime += 10'000;
    EXPECT_EQ(boss.GetBossLefeCDTime(), 0);

    BinaryWriter writer;
    BossData fresh(1, 1, 0);
    // Far above the full 4,782 of level 1, which is what comes back after the load.
    fresh.SetHP(99999);
    fresh.Save(writer);
    BinaryReader reader(writer.Bytes());
    BossData loaded;
    loaded.Load(reader);
    EXPECT_EQ(loaded.getBossCurrentHP(), 4782);
}

}  // namespace
}  // namespace foothill
