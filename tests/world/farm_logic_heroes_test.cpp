/*
 * Checks how heroes arrive, go out and are restored, and what the town pays for the time the
 * player was away. Arrivals are driven by ticks and limited by the town's level; StopArrivals
 * switches them off where a test counts heroes of its own. CheckBackGold is called directly with
 * the moment of leaving, in minutes, and its offers are read from the recording port.
 */
#include <memory>

#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "world/hero_town_test.h"
#include "world/objects/build_item.h"

namespace foothill {
namespace {

constexpr int kGoldBuilding = 80;

TEST_F(HeroTownTest, HeroesArriveAtTheEntranceUpToTheTownsCapacityAndAnOutingMakesRoom) {
    FarmData::Instance().Level = 4;
    EXPECT_EQ(farm.GetMaxHeroNum(), 11);
    FarmData::Instance().Level = 1;
    ASSERT_EQ(farm.GetMaxHeroNum(), 6);
    const int passed = FarmData::Instance().GetCreateItemNum(0);
    Tick(11);
    ASSERT_EQ(farm.HeroList.size(), 1U) << "the first of a shortfall comes at the first head count";
    const auto entrance = farm.GetBuildItemByID(kEntranceBuild);
    EXPECT_EQ(farm.HeroList[0]->PosTile, entrance->PosTile + Vec2(1, 0));
    EXPECT_NEAR(farm.HeroList[0]->InMapTime, Clock::Time(), 0.1F);
    // Five more heroes, 4 s apart, take 20 s; the extra second makes sure that the last one is in.
    TickSeconds(21);
    ASSERT_EQ(farm.HeroList.size(), 6U);
    EXPECT_EQ(FarmData::Instance().GetCreateItemNum(0), passed + 6);
    ASSERT_EQ(news.news.size(), 6U);
    EXPECT_EQ(news.news[0], farm.HeroList[0]->heroData->GetName() + "来到小镇");
    for (const auto& hero : farm.HeroList) EXPECT_LE(hero->ID, 15) << "a town below level 5";

    // The gap of 4 s after the last arrival of a run is still to be waited out.
    farm.HeroList[0]->OutMap(false);
    TickSeconds(3.5F);
    EXPECT_EQ(farm.HeroList.size(), 6U);
    TickSeconds(1);
    EXPECT_EQ(farm.HeroList.size(), 7U);
    // A hero on an outing stays in HeroList but leaves the head count: 7 are listed, 6 are in
    // town.
    EXPECT_EQ(farm.GetHeroNumInTown(), 6);
}

TEST_F(HeroTownTest, HeroesAreRestoredFromThePlayerStateWhereTheyStoodOrAway) {
    StopArrivals();
    GameData& player = GameData::Instance();
    const auto walker = player.AddHero(2, 40);
    walker->PosX = 70;
    walker->PosY = 60;
    const auto away = player.AddHero(3, 41);
    away->BOutMap = 1;
    farm.InitHero();
    Frame(3);
    ASSERT_EQ(farm.HeroList.size(), 2U);
    EXPECT_EQ(farm.GetHero(40)->GetTile(), Vec2(70, 60));
    EXPECT_EQ(farm.GetHero(40)->AIState, EAIState_idle);
    const auto out = farm.GetHero(41);
    EXPECT_EQ(out->AIState, EAIState_hero_out);
    EXPECT_GE(out->OutTime, 5);
    EXPECT_LE(out->OutTime, 40);
    EXPECT_EQ(farm.GetHeroNumInTown(), 1);
}

// The buildings and heroes of a town built again over one that was not left are let go, though they held each other.
TEST_F(HeroTownTest, ATownBuiltAgainLetsTheOldBuildingsAndHeroesGo) {
    StopArrivals();
    GameData::Instance().AddHero(2, 40);
    farm.InitHero();
    std::shared_ptr<BuildItem> diner = farm.GetBuildItemByID(611);
    std::shared_ptr<Hero> guest = farm.GetHero(40);
    ASSERT_TRUE(diner && guest);
    guest->MovetoBuild = diner;
    diner->AddWaitHero(guest);
    const std::weak_ptr<BuildItem> oldDiner = diner;
    const std::weak_ptr<Hero> oldGuest = guest;
    // The local pointers must go first, or they would keep both objects alive. What remains is the
    // ring to be broken: the guest holds the diner, and the diner's waiting list holds the guest.
    diner.reset();
    guest.reset();
    farm.Save();
    farm.Init();
    Frame(2);
    EXPECT_TRUE(oldDiner.expired());
    EXPECT_TRUE(oldGuest.expired());
    EXPECT_TRUE(farm.GetBuildItemByID(611)) << "the town stands again";
}

// The worked values of the offline income, at level 1 with one elf and no gold building, the first offer of a run.
TEST_F(HeroTownTest, TheTimeAwayPaysGoldAndGivesTheElvesWorkAsExperience) {
    FarmData& town = FarmData::Instance();
    town.Level = 1;
    ASSERT_EQ(farm.JinglingList.size(), 1U);
    struct Case {
        int minutes;
        int gold;  // 0: no offer
        int exp;
    };
    // Gold comes to 3 a minute here, half as much again while the sum is small: 30 x 3 x 1.5 = 135
    // and 60 x 3 x 1.5 = 270, but 120 x 3 = 360. Experience is 1 per 20 minutes with the rest
    // dropped, so 30 minutes give 1. An absence of 20 minutes earns experience but is too short
    // for an offer.
    for (const Case c :
         {Case{5, 0, 0}, Case{-30, 0, 0}, Case{20, 0, 1}, Case{30, 135, 1}, Case{60, 270, 3}, Case{120, 360, 6}}) {
        port.offers.clear();
        // backgoldtimes counts the offers of a run and raises the later ones, so each case starts
        // again from 0.
        farm.backgoldtimes = 0;
        town.Exp = 0;
        town.MaxExp = 1000;
        farm.CheckBackGold(GameData::GetCurrentTime() - c.minutes);
        if (c.gold == 0) {
            EXPECT_TRUE(port.offers.empty()) << c.minutes;
        } else {
            ASSERT_EQ(port.offers.size(), 1U) << c.minutes;
            EXPECT_EQ(port.offers[0], std::make_pair(c.gold, 0)) << c.minutes;
        }
        EXPECT_EQ(town.Exp, c.exp) << c.minutes;
    }

    port.offers.clear();
    farm.CheckBackGold(GameData::GetCurrentTime() - 60);
    // backgoldtimes was not reset after the last case, so 270 becomes 270 x 1.5 = 405.
    EXPECT_EQ(port.offers[0], std::make_pair(405, 1)) << "a second offer is half as much again";
    farm.backgoldtimes = 0;
    farm.AddBuild(kGoldBuilding, 71, 56);
    farm.CheckBackGold(GameData::GetCurrentTime() - 60);
    EXPECT_EQ(port.offers[1], std::make_pair(270, 0)) << "30 x 6 x 1.5 is no small offer";
    farm.backgoldtimes = 0;
    farm.AddBuild(kGoldBuilding, 71, 59);
    farm.CheckBackGold(GameData::GetCurrentTime() - 60);
    // Two gold buildings double the base: 60 x 3 x 2 = 360.
    EXPECT_EQ(port.offers[2], std::make_pair(360, 0));

    town.Exp = 995;
    town.MaxExp = 1000;
    // 1000 minutes are worth 1000 / 20 = 50 experience, while 5 are left to the threshold.
    farm.CheckBackGold(GameData::GetCurrentTime() - 1000);
    EXPECT_LE(town.Exp, 1000) << "never past the threshold in one go";
}

}  // namespace
}  // namespace foothill
