#include <gtest/gtest.h>

#include "core/game_event_mgr.h"
#include "data/data_port.h"
#include "data/ids.h"
#include "data/player/battle_config.h"
#include "data/support/player_test.h"

namespace foothill {
namespace {

// A town that answers the quest checks as told, and records what the HUD is told.
class TownStandIn : public DataPort {
public:
    void PopLevel(const std::string& info) override { toasts.push_back(info); }
    // Messages not meant for the front are dropped here, so news holds just the front ones.
    void AddBroadcastMsg(const std::string& info, bool atFront) override {
        if (atFront) news.push_back(info);
    }
    int GetBuildIDNum(int id) override { return id == standing ? 1 : 0; }
    int CropCount() override { return crops; }

    std::vector<std::string> toasts;
    std::vector<std::string> news;
    int standing = 0;
    int crops = 9;
};

class TownLevelTest : public PlayerTest {
protected:
    TownLevelTest() { DataPort::Install(&town); }
    ~TownLevelTest() override { DataPort::Install(nullptr); }

    // Swaps the quest table, loads it and then restarts the game, in that order, so that the new
    // game begins on the new chain.
    void UseQuests(std::initializer_list<std::tuple<int, int, ETaskType, int>> rows) {
        TaskConfigTable chain;
        for (const auto& [id, next, type, value] : rows) {
            TaskConfig row;
            row.id = id;
            SetField(row, row.nextid, next);
            SetField(row, row.type, type);
            SetField(row, row.value, value);
            SetField(row, row.gold, 100);
            chain.Data.push_back(row);
        }
        Replace(chain);
        Load();
        game.Init();
    }

    TownStandIn town;
};

TEST_F(TownLevelTest, OneLevelPerGainAtMost) {
    // Enough for levels 2 and 3 with one to spare. The surplus waits in Exp, and the next gain,
    // even one of 0, turns it into level 3.
    farm.AddExp(farm.MaxExp + tables.GetLevelConfig(2)->exp + 1);
    EXPECT_EQ(farm.Level, 2);
    EXPECT_GE(farm.Exp, farm.MaxExp);
    farm.AddExp(0);
    EXPECT_EQ(farm.Level, 3);
    EXPECT_EQ(town.toasts, (std::vector<std::string>{"小镇2级", "小镇3级"}));
    EXPECT_EQ(town.news.back(), "小镇3级，扩建小镇，会有更多的勇者到来");
}

TEST_F(TownLevelTest, TheTopLevelClampsQuietly) {
    farm.Level = kMaxTownLevel;
    // Level is written directly, without a level-up, so its limit has to be set to match.
    farm.MaxExp = tables.GetLevelConfig(kMaxTownLevel)->exp;
    farm.Exp = 0;
    int redraws = 0;
    const auto counter = HandlerEvent::Fresh([&](const std::any&) { ++redraws; });
    GameEventMgr::Instance().RegisterEvent(BattleConfig::HeroExp_event, counter);
    farm.AddExp(1);
    EXPECT_EQ(redraws, 1);
    farm.AddExp(farm.MaxExp * 3);
    EXPECT_EQ(farm.Exp, farm.MaxExp);
    EXPECT_EQ(farm.Level, kMaxTownLevel);
    EXPECT_EQ(redraws, 1);
    EXPECT_TRUE(town.toasts.empty());
    // The handler holds a reference to the local redraws, so it must be unregistered before the
    // test returns.
    GameEventMgr::Instance().UnRegisterEvent(BattleConfig::HeroExp_event, counter);
}

TEST_F(TownLevelTest, CountersOutsideTheListAreIgnored) {
    const auto before = farm.CreateItemNumList;
    farm.AddCreateItemNum(25);
    farm.AddCreateItemNum(-1);
    EXPECT_EQ(farm.CreateItemNumList, before);
    farm.AddCreateItemNum(21);
    EXPECT_EQ(farm.GetCreateItemNum(21), before[21] + 1);
}

TEST_F(TownLevelTest, ClaimingPaysAndMarksTheNextQuestAsTheTownStands) {
    UseQuests({{100, 101, ETaskType::Build, 610},
               {101, 102, ETaskType::Build, 611},
               {102, 103, ETaskType::Field, 0},
               {103, 0, ETaskType::TownLevel, 2}});
    // 611 already stands, but quest 100 wants 610, so a check for 611 must not complete it.
    town.standing = 611;
    quests.TaskBuildCheck(611);
    EXPECT_FALSE(quests.BTaskGet());
    quests.TaskBuildCheck(610);
    ASSERT_TRUE(quests.BTaskGet());

    quests.TaskGet();
    EXPECT_EQ(game.GetGold(), 100);
    EXPECT_EQ(farm.Exp, 7);
    EXPECT_EQ(quests.ID, 101);
    // Quest 101 is complete on arrival because its building, 611, already stands; no further check
    // is called.
    EXPECT_TRUE(quests.BTaskGet());

    quests.TaskGet();
    EXPECT_EQ(quests.ID, 102);
    // A field quest is not marked on arrival, although the town reports 9 crops; it waits for
    // TaskFarmCheck.
    EXPECT_FALSE(quests.State);
    quests.TaskFarmCheck();
    EXPECT_TRUE(quests.State);
    quests.TaskGet();
    EXPECT_FALSE(quests.State);
    farm.AddExp(farm.MaxExp);
    EXPECT_TRUE(quests.BTaskGet());
    quests.TaskGet();
    EXPECT_EQ(quests.ID, 0);
    EXPECT_FALSE(quests.BTaskGet());
}

TEST_F(TownLevelTest, AQuestWithoutARowIsNoQuest) {
    for (const int id : {-3, 4242}) {
        quests.ID = id;
        quests.State = false;
        const int gold = game.GetGold();
        quests.TaskBuildCheck(610);
        quests.TaskFarmCheck();
        quests.TaskJinglingCheck();
        quests.TaskLevelCheck();
        farm.AddExp(1);
        EXPECT_FALSE(quests.State);
        // Forced on, so that the missing row is what keeps TaskGet from paying or moving on.
        quests.State = true;
        quests.TaskGet();
        EXPECT_EQ(game.GetGold(), gold);
        EXPECT_EQ(quests.ID, id);
    }
}

}  // namespace
}  // namespace foothill
