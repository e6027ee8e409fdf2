/*
 * Tests how a hero in town decides what to do next and how his outings end. Most tests take a
 * rested hero with no wishes, change the one or two values that a rule looks at, call Think
 * directly and read the state he chose; longer courses run on game time until a state is reached.
 * Heroes, the town, the expedition, the news list and the player's gold are shared, so the order
 * of setting up matters. UIDs matter too, since they decide the wording of news and the place at
 * the notice board.
 */
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "world/hero_town_test.h"

namespace foothill {
namespace {

constexpr int kLifePotion = 11001;  // heals 20

// No hero arrives by himself here.
class HeroTest : public HeroTownTest {
protected:
    HeroTest() { StopArrivals(); }

    // A rested hero with nothing to buy, who would only wander.
    std::shared_ptr<Hero> Idler(int column = 70, int row = 58) {
        auto hero = Arrive(column, row);
        // Each value set here takes away one reason to act: full HP, TL and JL, a normal health
        // state, and nothing to buy or carry. A test then brings back just the reason it is about,
        // so that no other rule answers first.
        HeroData& data = *hero->heroData;
        data.HP = data.GetMaxHP();
        data.TL = data.GetMaxTL();
        data.JL = data.GetMaxJL();
        data.HealthState = EHeroState_normal;
        data.buyIDList.clear();
        data.buyNumList.clear();
        data.buyStateList.clear();
        data.BagList.clear();
        return hero;
    }

    // Runs frames until the hero takes the state, at most for `seconds`; answers the game time it took.
    float Until(const Hero& hero, EAIState state, float seconds) {
        const float start = Clock::Time();
        for (int i = 0; i < static_cast<int>(seconds * Clock::kMaxFramesPerSecond); ++i) {
            // Checked before the frame runs, so a hero already in the state gives 0. Running out
            // of frames fails the expectation below, but the test goes on.
            if (hero.AIState == state) break;
            Tick();
        }
        EXPECT_EQ(hero.AIState, state);
        return Clock::Time() - start;
    }
};

TEST_F(HeroTest, HealsFromTheBagOnlyFromSixteenMissingAndAboveItsMaximum) {
    const auto hero = Idler();
    HeroData& data = *hero->heroData;
    data.BagList.push_back({kLifePotion, 1, DataManager::Instance().GetWeaponConfig(kLifePotion)});
    const int most = data.GetMaxHP();
    data.HP = most - 15;
    hero->Think();
    EXPECT_EQ(data.HP, most - 15);
    EXPECT_EQ(data.BagList.size(), 1U);

    // The potion's 20 points are not capped: 16 missing gives the maximum + 4. With 15 missing he
    // kept it.
    data.HP = most - 16;
    hero->Think();
    EXPECT_EQ(data.HP, most + 4);
    EXPECT_TRUE(data.BagList.empty()) << "the entry goes with its last piece";
    EXPECT_EQ(hero->AIState, EAIState_idle);
    EXPECT_FLOAT_EQ(hero->stateTime, 1);
}

TEST_F(HeroTest, SleepsAtTheInnWhenShortOfMoreThanFortyAndPaysItsPrice) {
    // The inn's 2 x 4 tiles must be free, or the rest of the test would have no building to walk
    // to.
    ASSERT_TRUE(map.BCanAdd(71, 56, 2, 4));
    const auto inn = Build(kInnBuild, 71, 56);
    struct Case {
        int trait;
        int price;
    };
    for (const Case c : {Case{0, 100}, Case{trait::kGenerous, 105}}) {
        const auto hero = Idler();
        HeroData& data = *hero->heroData;
        data.Special_preferences = c.trait;
        data.Gold = farm.SleepGold;
        data.JL = data.GetMaxJL() - 40;
        hero->Think();
        EXPECT_NE(hero->MovetoBuild, inn) << "short by exactly 40 is not tired";

        // The first Think may have started something else, so he is put back to idle before he
        // decides again.
        hero->ChangeState(EAIState_idle);
        data.JL = data.GetMaxJL() - 41;
        hero->Think();
        ASSERT_EQ(hero->MovetoBuild, inn);
        EXPECT_EQ(hero->AIState, EAIState_Moveto_Build);
        // A fifth of a second for each missing point: 41 x 0.2 = 8.2 s.
        EXPECT_FLOAT_EQ(hero->SleepMaxTime, 41 * 0.2F);

        Until(*hero, EAIState_Build_wait, 30);
        EXPECT_FALSE(hero->RootTrans->IsActive());
        // Read when he is already inside, so the rise measured below shows that the inn is not
        // paid on entering.
        const int gold = GameData::Instance().GetGold();
        EXPECT_NEAR(Until(*hero, EAIState_idle, 30), 41 * 0.2F, 0.1F);
        EXPECT_EQ(GameData::Instance().GetGold(), gold + c.price);
        EXPECT_EQ(data.Gold, farm.SleepGold - c.price);
        EXPECT_EQ(data.JL, data.GetMaxJL());
        EXPECT_TRUE(hero->RootTrans->IsActive());
        EXPECT_EQ(hero->MovetoBuild, nullptr);
    }
}

TEST_F(HeroTest, JoinsTheExpeditionByTheLevelRuleAndOnlyOneHeroInTwoSeconds) {
    // Longer than the two seconds between joins, so that this gap cannot be what keeps the first
    // hero out.
    Seconds(3);
    FubenData& expedition = FubenData::Instance();
    expedition.ID = 1;
    expedition.State = EFubenState::Recruiting;
    // Puts the bounty exactly at its minimum, where the level limit applies: 30 is refused, 29
    // accepted.
    expedition.XSGold = expedition.MiniGold = 500;
    const auto senior = Idler();
    senior->heroData->Level = 30;
    senior->Think();
    EXPECT_FALSE(expedition.BInTeam(senior->UID)) << "a bounty at its minimum takes no one above 29";

    const auto first = Idler();
    const auto second = Idler();
    first->heroData->Level = second->heroData->Level = 29;
    first->Think();
    // Refused only because the first hero joined at the same moment; the same call succeeds after
    // 2.1 s.
    second->Think();
    EXPECT_TRUE(expedition.BInTeam(first->UID));
    EXPECT_FALSE(expedition.BInTeam(second->UID));
    Seconds(2.1F);
    second->ChangeState(EAIState_idle);
    second->Think();
    EXPECT_TRUE(expedition.BInTeam(second->UID));
}

TEST_F(HeroTest, AFitHeroGoesOutOnlyAfterTwentyFiveSecondsInTown) {
    Seconds(1);
    const auto hero = Idler();
    hero->InMapTime = Clock::Time() - 25;
    hero->Think();
    EXPECT_NE(hero->AIState, EAIState_hero_movetooutmap);
    hero->ChangeState(EAIState_idle);
    // The limit itself is not enough: at exactly 25 s he stayed.
    hero->InMapTime = Clock::Time() - 25.1F;
    hero->Think();
    EXPECT_EQ(hero->AIState, EAIState_hero_movetooutmap);
    EXPECT_EQ(hero->MovetoBuild, farm.GetBuildItemByID(kExitBuild));
    Until(*hero, EAIState_hero_out, 60);
    EXPECT_FALSE(hero->RootTrans->IsActive());
    EXPECT_GE(hero->OutTime, 30);
    EXPECT_LE(hero->OutTime, 50);
}

TEST_F(HeroTest, ABlockedRandomStepForgetsItsDirection) {
    const auto hero = Idler();
    hero->lastdes = 2;
    const Vec2 tile = hero->GetTile();
    // Closes the 3 x 3 tiles around him, for (70, 58) columns 69 to 71 and rows 57 to 59, so that
    // no direction is left.
    map.UpdateAniData(static_cast<int>(tile.x) - 1, static_cast<int>(tile.y) - 1, 1, 3, 3);
    hero->RandomRun();
    EXPECT_EQ(hero->lastdes, 0);
    EXPECT_EQ(hero->AIState, EAIState_idle);
}

// An outing of 30 s is checked every 2 s from the moment the hero disappears; each check comes a frame late.
TEST_F(HeroTest, AnOutingEndsOnItsFifteenthCheckWithTheNewsOfItsReturn) {
    // The next hero gets MUID + 1. The UID is fixed because the wording of the news depends on it.
    farm.MUID = 3;
    const auto hero = Idler();  // UID 4
    hero->OutMap(false);
    // Set after OutMap, because going out gives him a time of its own, between 30 and 50 s.
    hero->OutTime = 30;
    hero->heroData->Gold = 1000;
    // Fifteen checks of 2 s plus one frame each: 15 x (2 + 1/30) = 30.5 s.
    EXPECT_NEAR(Until(*hero, EAIState_idle, 40), 30.5F, 0.1F);
    ASSERT_TRUE(hero->InTown()) << "this seed lets him live";
    EXPECT_EQ(hero->Position(), farm.GetBuildItemByID(kExitBuild)->Position());
    ASSERT_EQ(news.news.size(), 1U);
    EXPECT_EQ(news.news[0], hero->heroData->GetName() + "平安归来了");
}

TEST_F(HeroTest, NewsOfDeathFollowsTheUidAndIsLostWhileTheTickerScrolls) {
    // Poor, hurt, unequipped veterans die often enough to meet one soon.
    auto risky = [this](int uid) {
        // Makes the next hero take the wanted UID, so every round tests the same wording.
        farm.MUID = uid - 1;
        const auto hero = Idler();
        HeroData& data = *hero->heroData;
        data.Gold = 0;
        data.Level = 40;
        data.HealthState = EHeroState_zhongshang;
        data.EquipIDS.fill(0);
        hero->OutMap(false);
        hero->OutTime = 2;
        // Enough for the first check, at 2 s and a frame, which already ends an outing of 2 s.
        TickSeconds(2.2F);
        return hero;
    };
    std::shared_ptr<Hero> dead;
    for (int i = 0; i < 60 && !dead; ++i) {
        // Cleared in each round, so that the one entry expected below belongs to the hero who died
        // and not to a survivor before him.
        news.news.clear();
        const auto hero = risky(5);
        if (!hero->InTown()) dead = hero;
    }
    ASSERT_TRUE(dead);
    EXPECT_EQ(GameData::Instance().GetHeroData(5), nullptr);
    EXPECT_EQ(farm.GetHero(5), nullptr);
    ASSERT_EQ(news.news.size(), 1U);
    EXPECT_EQ(news.news[0], dead->heroData->GetName() + "被野兽围困，没能活着出来");

    port.scrolling = true;
    news.news.clear();
    for (int i = 0; i < 20; ++i) risky(7);
    EXPECT_TRUE(news.news.empty());
}

TEST_F(HeroTest, AnExpeditionSettlesItsMembersWithoutNews) {
    const auto survivor = Idler();
    const auto fallen = Idler();
    // BfubenBack marks a member who came back, HP 0 one who fell. Their fate is fixed before they
    // go out, so unlike the outings above nothing here hangs on chance.
    survivor->heroData->BfubenBack = true;
    const int level = survivor->heroData->Level;
    fallen->heroData->HP = 0;
    for (const auto& hero : {survivor, fallen}) {
        hero->OutMap(false);
        hero->OutTime = 2;
    }
    TickSeconds(2.2F);
    EXPECT_EQ(survivor->AIState, EAIState_idle);
    EXPECT_FALSE(survivor->heroData->BfubenBack);
    EXPECT_EQ(survivor->heroData->Level, level) << "the expedition has already settled the return";
    EXPECT_EQ(survivor->Position(), farm.GetBuildItemByID(kExitBuild)->Position());
    EXPECT_FALSE(fallen->InTown());
    EXPECT_EQ(farm.HeroList.size(), 1U);
    EXPECT_TRUE(news.news.empty());
}

TEST_F(HeroTest, TeamMembersGatherBelowTheNoticeBoardByTheirUid) {
    const auto board = Build(kNoticeBoardBuild, 72, 50);
    FubenData& expedition = FubenData::Instance();
    expedition.ID = 1;
    expedition.State = EFubenState::Recruiting;
    for (const int uid : {6, 7}) {
        farm.MUID = uid - 1;
        const auto hero = Idler(70, 62);
        expedition.AddHero(hero->heroData);
        hero->Think();
        ASSERT_EQ(hero->AIState, EAIState_hero_movetogaoshiban);
        Until(*hero, EAIState_idle, 30);
        // The column comes from the UID's parity: 6 aims at the tile right below the board's own,
        // 7 at the one to the right of that. As 6 is divisible by three, he reaches his tile,
        // while 7 stops one step before it.
        const Vec2 aim = board->PosTile + Vec2(static_cast<float>(uid % 2), 1);
        const Vec2 stop = hero->GetTile();
        if (uid % 3 == 0) {
            EXPECT_EQ(stop, aim);
        } else {
            EXPECT_NE(stop, aim) << "one route node short";
            EXPECT_EQ(std::abs(stop.x - aim.x) + std::abs(stop.y - aim.y), 1);
        }
        EXPECT_FLOAT_EQ(hero->stateTime, 2);
    }
}

TEST_F(HeroTest, AHeroBoundForAShopGivesUpWhenTheQueueFills) {
    const auto shop = farm.GetBuildItemByID(kFoodShopBuild);
    const auto walker = Idler(70, 62);
    HeroData& data = *walker->heroData;
    data.Gold = 1000;
    GameData::Instance().AddItem(50, 10);
    data.AddBuyItem(10000, 1);
    walker->Think();
    ASSERT_EQ(walker->AIState, EAIState_Moveto_Build);
    ASSERT_EQ(walker->MovetoBuild, shop);
    // He must be on his way before the queue fills; otherwise this would test the choice of a shop
    // and not the giving up.
    Tick(5);
    // A single waiting hero is enough to turn him away.
    shop->WaitHeroList.push_back(Idler());
    for (int i = 0; i < 30 && walker->AIState == EAIState_Moveto_Build; ++i) Tick();
    EXPECT_EQ(walker->AIState, EAIState_idle);
    EXPECT_EQ(walker->MovetoBuild, shop) << "the shop stays his aim";
}

TEST_F(HeroTest, AnUnfitHeroOnTheEntranceLeavesAtOnceAndOneBesideItWalksThere) {
    const Vec2 entrance = farm.GetBuildItemByID(kEntranceBuild)->PosTile;
    const auto onIt = Idler(static_cast<int>(entrance.x), static_cast<int>(entrance.y));
    const auto beside = Idler(static_cast<int>(entrance.x), static_cast<int>(entrance.y) - 1);
    for (const auto& hero : {onIt, beside}) {
        // The low HP makes both unfit, so only their tiles differ: one stands on the entrance, the
        // other one row above it.
        hero->heroData->HP = 10;
        hero->outbackTime = Clock::Time() - 31;
        hero->Think();
    }
    EXPECT_FALSE(onIt->InTown()) << "a route of his own tile alone is arrival";
    EXPECT_EQ(beside->AIState, EAIState_hero_movetorukou);
    EXPECT_EQ(farm.HeroList.size(), 1U);
}

TEST_F(HeroTest, UntilItsModelIsBuiltAHeroAnswersFromItsStartPosition) {
    // Added directly and not through Idler, so that no frame has passed and RootTrans is still
    // null.
    const auto hero = farm.AddHero(1, 70, 58);
    hero->SetPosition({5, 5, 0});
    EXPECT_EQ(hero->Position(), Vec3(0)) << "nothing has been built to move";
    for (int i = 0; i < 10 && !hero->RootTrans; ++i) Frame();
    // The earlier SetPosition left no trace: the finished model stands at the centre of the start
    // tile, not at (5, 5).
    EXPECT_EQ(hero->Position(), HeroTileCentre({70, 58}));
}

}  // namespace
}  // namespace foothill
