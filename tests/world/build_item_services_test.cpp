/*
 * Checks how heroes are served: a shop making ordered pieces, a food shop with a queue and an inn
 * with beds. Customer puts a hero in the waiting state with an order; the shop then works through
 * WaitHeroList, driven by ticks or by a direct CreateItem call. Stock and the town's gold live in
 * the GameData singleton, so the tests read them first and compare differences.
 */
#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "world/hero_town_test.h"

namespace foothill {
namespace {

constexpr int kStaffShop = 601;
constexpr int kBronzeStaff = 102;  // gear of level 20, 150 gold, 2 bog iron and 1 crystal a piece
constexpr int kPumpkinPie = 10000;
constexpr int kCrystalWine = 10003;  // needs a crystal
constexpr int kPumpkin = 50;
constexpr int kCrystal = 51;
constexpr int kBogIron = 52;

class ServicesTest : public HeroTownTest {
protected:
    ServicesTest() { StopArrivals(); }

    // A hero inside the shop with an order, as if he had walked in.
    std::shared_ptr<Hero> Customer(int item, int count, int gold) {
        auto hero = Arrive(70, 58);
        HeroData& data = *hero->heroData;
        data.Gold = gold;
        // The three buy lists run in parallel, one entry per order. Clearing them puts the new
        // order at index 0, where the tests look for it.
        data.buyIDList.clear();
        data.buyNumList.clear();
        data.buyStateList.clear();
        data.AddBuyItem(item, count);
        hero->CreateID = item;
        hero->CreateNum = count;
        hero->ChangeState(EAIState_Build_wait);
        return hero;
    }
};

TEST_F(ServicesTest, AShopMakesEachPieceInTurnChargesForItAndLetsTheHeroGoASecondAfterTheLast) {
    const auto shop = Build(kStaffShop, 71, 56);
    shop->Level = 3;
    GameData& player = GameData::Instance();
    const int iron = player.GetItemNum(kBogIron);
    const int crystals = player.GetItemNum(kCrystal);
    const auto hero = Customer(kBronzeStaff, 3, 1000);
    hero->heroData->RightWeaponType = 1;
    hero->MovetoBuild = shop;
    const int gold = player.GetGold();
    shop->AddWaitHero(hero);
    EXPECT_FLOAT_EQ(shop->CreateMaxTime, 4) << "20 x 0.5 / 10 + 3";

    std::vector<float> sold;
    float left = 0;
    const float start = Clock::Time();
    // The 600 ticks bound the loop in case the hero is not let go. left is overwritten on each
    // pass and ends as the time at which he stopped waiting.
    for (int i = 0; i < 20 * 30 && hero->AIState == EAIState_Build_wait; ++i) {
        const auto before = port.sales.size();
        Tick();
        if (port.sales.size() > before) sold.push_back(Clock::Time() - start);
        left = Clock::Time() - start;
    }
    ASSERT_EQ(sold.size(), 3U);
    EXPECT_NEAR(sold[0], 4, 0.1F);
    EXPECT_NEAR(sold[2], 12, 0.2F);
    EXPECT_NEAR(left, 13, 0.2F);
    EXPECT_EQ(port.sales.back().second, 1) << "the last sale plays the hero's leaving";
    EXPECT_EQ(hero->AIState, EAIState_idle);
    // 3 pieces at 150 gold move 450 from the hero (1000 - 450 = 550) to the town, and use up 3 x 2
    // bog iron and 3 x 1 crystals.
    EXPECT_EQ(player.GetGold(), gold + 450);
    EXPECT_EQ(hero->heroData->Gold, 550);
    EXPECT_EQ(hero->heroData->EquipIDS[0], kBronzeStaff);
    EXPECT_EQ(player.GetItemNum(kBogIron), iron - 6);
    EXPECT_EQ(player.GetItemNum(kCrystal), crystals - 3);
    EXPECT_EQ(hero->heroData->buyNumList[0], 0);
    EXPECT_EQ(hero->heroData->buyStateList[0], HeroData::kBought);
    EXPECT_TRUE(shop->WaitHeroList.empty());
}

TEST_F(ServicesTest, AHeroWhoCannotBeServedLeavesAtOnceAndTheNextIsServedInTheSameFrame) {
    const auto shop = farm.GetBuildItemByID(kFoodShopBuild);
    shop->WaitHeroNum = 3;
    GameData& player = GameData::Instance();
    player.ChangeItemNumByID(kCrystal, -player.GetItemNum(kCrystal));
    const int pumpkins = player.GetItemNum(kPumpkin);
    const auto thirsty = Customer(kCrystalWine, 1, 1000);
    const auto poor = Customer(kPumpkinPie, 1, 0);
    const auto hungry = Customer(kPumpkinPie, 1, 1000);
    for (const auto& hero : {thirsty, poor, hungry}) hero->MovetoBuild = shop;
    // The queue is filled directly, since AddWaitHero would begin work for the first hero at once.
    // One CreateItem call must then pass over the first two and start on the third.
    shop->WaitHeroList = {thirsty, poor, hungry};
    shop->CreateItem();
    EXPECT_EQ(shop->WaitHeroList.size(), 1U);
    EXPECT_EQ(shop->CreateID, kPumpkinPie);
    EXPECT_EQ(thirsty->AIState, EAIState_idle);
    EXPECT_EQ(poor->AIState, EAIState_idle);
    EXPECT_EQ(thirsty->heroData->Gold, 1000) << "nobody pays for a piece that is not made";
    // One pumpkin is taken when the pie is begun; the refused pie of the poor hero costs no stock.
    EXPECT_EQ(player.GetItemNum(kPumpkin), pumpkins - 1);
}

TEST_F(ServicesTest, ShopsAndInnsAreOfferedOnlyWhileTheyHaveRoom) {
    const auto shop = farm.GetBuildItemByID(kFoodShopBuild);
    const auto walker = Arrive(70, 58);
    EXPECT_EQ(farm.GetBuildByCreateID(kPumpkinPie), shop);
    EXPECT_EQ(farm.GetBuildByCreateID(kBronzeStaff), nullptr) << "no shop makes it";
    walker->MovetoBuild = shop;
    walker->ChangeState(EAIState_Moveto_Build);
    EXPECT_EQ(farm.GetBuildByCreateID(kPumpkinPie), nullptr) << "one place, and a hero on his way to it";
    // MovetoBuild still points at the shop after this; it is the change of state that takes him
    // out of the count.
    walker->ChangeState(EAIState_idle);
    EXPECT_EQ(farm.GetBuildByCreateID(kPumpkinPie), shop) << "only heroes on their way count";

    const auto inn = Build(kInnBuild, 71, 56);
    inn->WaitHeroNum = 2;
    const auto sleeper = Arrive(70, 58);
    sleeper->MovetoBuild = inn;
    ASSERT_TRUE(inn->LvguanAddHero(sleeper));
    EXPECT_EQ(farm.GetABuildLvguan(), inn) << "a sleeper is counted once, in his bed";
    const auto tired = Arrive(70, 58);
    tired->MovetoBuild = inn;
    EXPECT_EQ(farm.GetABuildLvguan(), nullptr);
    // LvguanAddHero looks at taken beds, not at heroes still on their way: with 1 of 2 taken it
    // accepts this one, although the search above no longer offered the inn.
    EXPECT_TRUE(inn->LvguanAddHero(Arrive(70, 58)));
    EXPECT_FALSE(inn->LvguanAddHero(Arrive(70, 58))) << "both beds are taken";
}

}  // namespace
}  // namespace foothill
