/*
 * Checks heroes from creation to their return, along with expeditions, equipment rolls, fishing,
 * speech bubbles and colour parsing. Much of this is random, so tests repeat a roll hundreds of
 * times and check ranges or rules that must hold for each result. The town level in farm steers
 * which heroes appear, and tables, expedition and the fishing book are shared with the code under
 * test, so each test sets the values it depends on first.
 */
#include <set>

#include <gtest/gtest.h>

#include "data/data_port.h"
#include "data/ids.h"
#include "data/player/battle_config.h"
#include "data/player/equip_data.h"
#include "data/player/fishing_data.h"
#include "data/player/hero_data.h"
#include "data/player/hero_msg.h"
#include "data/support/player_test.h"

namespace foothill {
namespace {

using HeroesTest = PlayerTest;

constexpr int kRolls = 300;

// A slot holding 0 is empty.
int Filled(const HeroData& hero) {
    return static_cast<int>(std::ranges::count_if(hero.EquipIDS, [](int id) { return id != 0; }));
}

bool Wishes(const HeroData& hero, int id) {
    return std::ranges::find(hero.buyIDList, id) != hero.buyIDList.end();
}

TEST_F(HeroesTest, AYoungTownSeesOnlyTheSimplerProfessions) {
    for (const auto& [townLevel, most] : {std::pair{1, 2}, {2, 3}}) {
        farm.Level = townLevel;
        for (int i = 0; i < kRolls; ++i) {
            // Template ids start at 1, hence the 1 + in front of the remainder.
            const auto hero = game.AddHero(1 + i % kHeroTemplateCount, i);
            EXPECT_LE(ToInt(hero->profession), most);
            // Both town levels give a limit of 10, since 3 and 6 are below it; the town would
            // raise the limit only from level 4, with 12.
            EXPECT_LE(hero->Level, std::max(3 * townLevel, 10));
        }
    }
}

TEST_F(HeroesTest, GearFollowsLevelAndProfession) {
    farm.Level = 5;
    for (int i = 0; i < kRolls; ++i) {
        // Cycles through levels 1 to 40, so the borders at 10 and 21 are crossed several times.
        const int level = 1 + i % 40;
        const HeroData hero(1 + i % kHeroTemplateCount, i, level);
        const int main = hero.EquipIDS[gear_slot::kMainHand];
        const int off = hero.EquipIDS[gear_slot::kOffHand];
        if (level < 10) {
            // An id is the kind times 100 plus the piece, so below level 10 the main hand is
            // either empty or holds the plain piece of its kind.
            EXPECT_EQ(main % 100, 0) << level;
            // Only an off-hand of the same kind can ask for that id.
            if (hero.LeftWeaponType != hero.RightWeaponType) {
                EXPECT_FALSE(Wishes(hero, main));
            }
            // The comparison works both ways: an empty off-hand must be wished for, and a filled
            // one must not.
            EXPECT_EQ(Wishes(hero, hero.LeftWeaponType * 100), off == 0);
        }
        if (hero.RightWeaponType == gear_kind::kArrow) {
            // Dividing by 100 drops the piece and leaves the kind. Arrows go with a bow at any
            // level, while other heroes have an empty off-hand until level 21.
            EXPECT_EQ(off / 100, gear_kind::kBow);
        }
        if (hero.RightWeaponType != gear_kind::kArrow && level < 21) {
            EXPECT_EQ(off, 0);
        }
        EXPECT_TRUE(Wishes(hero, good_id::kFood));
        EXPECT_TRUE(Wishes(hero, good_id::kHealingPotion));
        if (hero.Has(trait::kDrinker)) {
            EXPECT_TRUE(Wishes(hero, good_id::kDrink) && Wishes(hero, good_id::kOtherDrink));
        }
        // At level 10 this means 450 to 950 gold, at level 40 from 1,200 to 3,200.
        EXPECT_GE(hero.Gold, 200 + level * 25);
        EXPECT_LE(hero.Gold, 200 + level * 75);
    }
}

TEST_F(HeroesTest, TheSmallestMealIsThreeOrFour) {
    for (int i = 0; i < kRolls; ++i) {
        HeroData hero(1, i, 1);
        if (hero.Has(trait::kBigEater)) continue;
        // The list is made again with TL at its maximum, the state in which the least food is
        // wanted.
        hero.TL = hero.GetMaxTL();
        hero.CreateBuyItem();
        // The wish lists run in parallel, so the position of the food in buyIDList is also the
        // position of its amount.
        const int food = hero.buyNumList[static_cast<int>(std::ranges::find(hero.buyIDList, good_id::kFood) -
                                                          hero.buyIDList.begin())];
        EXPECT_TRUE(food == 3 || food == 4) << food;
    }
}

TEST_F(HeroesTest, ReturnsGainLevelsOrEndInDeath) {
    int survived = 0;
    for (int i = 0; i < kRolls; ++i) {
        // From 12 a return must bring at least 4 levels; from 98 there is little room left, and
        // the gain has to stop at kMaxLevel.
        for (const int level : {12, 98}) {
            HeroData hero(1, i, level);
            hero.OutBack();
            // A dead hero has 0 HP, and the rules below hold only for those who came home.
            if (hero.HP == 0) continue;
            ++survived;
            EXPECT_GE(hero.Level, level == 12 ? 16 : 99);
            EXPECT_LE(hero.Level, HeroData::kMaxLevel);
            EXPECT_TRUE(hero.BagList.empty());
        }
    }
    // More than half of the 600 returns must survive, or the checks above would have tested too
    // little.
    EXPECT_GT(survived, kRolls);
}

TEST_F(HeroesTest, NamesAreDrawnOnceAndMissingPartsAreEmpty) {
    HeroData hero(1, 1, 5);
    const std::string name = hero.GetName();
    EXPECT_NE(name.find('-'), std::string::npos);
    // The hyphen and one Chinese character of three bytes make 4, so a longer name has more than
    // one character.
    EXPECT_GT(name.size(), 4u);
    EXPECT_EQ(hero.GetName(), name);

    HeroData stranger(1, 2, 5);
    // A name id other than 0 counts as already drawn. These two have no row, so both parts are
    // empty and the hyphen stands alone.
    stranger.nameid1 = 4242;
    stranger.nameid2 = 4243;
    EXPECT_EQ(stranger.GetName(), "-");

    NameConfigTable names;
    NameConfig only;
    SetField(only, only.id, 1);
    SetField(only, only.name1_zh, "晨星");
    // With sex 7 this row offers no second name, so only the first part can be filled.
    SetField(only, only.name2_sex, 7);
    names.Data.push_back(only);
    Replace(names);
    Load();
    HeroData lonely(1, 3, 5);
    // Setting nameid1 to 0 asks for a new draw. The loop gives up after 20 tries, as a draw need
    // not hit the only row.
    for (int i = 0; i < 20 && lonely.nameid1 != 1; ++i) lonely.nameid1 = 0, lonely.GetName();
    lonely.nameid1 = 0;
    const std::string drawn = lonely.GetName();
    EXPECT_TRUE(drawn == "-" || drawn == "晨星-") << drawn;
}

TEST_F(HeroesTest, ShoppingListsAddUp) {
    HeroData hero(1, 1, 5);
    hero.buyIDList.clear();
    hero.buyNumList.clear();
    hero.buyStateList.clear();
    hero.AddBuyItem(100, 1);
    hero.buyStateList[0] = HeroData::kBought;
    // The same id adds to the amount, 1 + 2 = 3, and leaves the state at kBought instead of
    // opening a second wish.
    hero.AddBuyItem(100, 2);
    hero.AddBuyItem(200, 1);
    EXPECT_EQ(hero.buyNumList, (List<int>{3, 1}));
    EXPECT_EQ(hero.buyStateList, (List<int>{HeroData::kBought, HeroData::kWanted}));
    hero.EquipIDS.fill(0);
    // With no gear at all the call must return and change nothing; with one filled slot it has to
    // find exactly that one.
    hero.RemoveRandomEquip();
    hero.EquipIDS[4] = 1401;
    hero.RemoveRandomEquip();
    EXPECT_EQ(Filled(hero), 0);
}

TEST_F(HeroesTest, ExpeditionsSettleByTheLevelsOfTheTeam) {
    expedition.ID = 1;
    expedition.State = EFubenState::UnderWay;
    expedition.MiniLevel = 10;
    expedition.HardLevel = 10;
    expedition.XSGold = 1000;
    // The heroes are put into the slots directly. They are the whole HeroDataList, so the loops
    // below can treat that list as the team.
    for (int slot = 0; slot < 3; ++slot) expedition.teamList[slot] = game.AddHero(1, slot + 1);
    for (const auto& hero : game.HeroDataList) hero->Level = 16;
    // 17 + 16 + 16 = 49, against 10 * 5 = 50.
    game.HeroDataList[0]->Level = 17;
    // 49 of the 50 levels that five heroes of the minimum would bring.
    expedition.CalculateResult();
    EXPECT_EQ(expedition.Result, FubenData::kFailure);
    for (const auto& hero : game.HeroDataList) EXPECT_EQ(hero->HP, 0);

    int wins = 0;
    for (int round = 0; round < 50; ++round) {
        for (const auto& hero : game.HeroDataList) {
            // Three heroes of level 30 bring 90 levels, well over the 50 needed. Health and gold
            // are reset each round because a settlement changes them.
            hero->Level = 30;
            hero->HP = 100;
            hero->Gold = 0;
        }
        expedition.CalculateResult();
        EXPECT_EQ(expedition.State, EFubenState::ResultReady);
        // Skips the reward checks for a lost round; the count of wins after the loop still reports
        // it.
        if (expedition.Result != FubenData::kSuccess) continue;
        ++wins;
        // Each hero gets a third of the gold, rounded down, plus 50: 333 + 50 = 383.
        for (const auto& hero : game.HeroDataList) EXPECT_EQ(hero->Gold, 1000 / 3 + 50);
        std::set<int> ids(expedition.ResultID.begin(), expedition.ResultID.end());
        // A set drops repeats, so a size of 3 means three different materials.
        EXPECT_EQ(ids.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(expedition.ResultID[i], item_id::kIronOre - 2);
            EXPECT_LE(expedition.ResultID[i], item_id::kCoal);
            EXPECT_GE(expedition.ResultNum[i], 60 / 3 + 1);
        }
    }
    EXPECT_EQ(wins, 50);
    expedition.Clear();
    EXPECT_EQ(expedition.ID, 1);
    EXPECT_FALSE(expedition.BInTeam(1));
    // A cleared expedition keeps its ID but takes no hero.
    expedition.AddHero(game.HeroDataList[0]);
    EXPECT_FALSE(expedition.teamList[0]);
}

TEST_F(HeroesTest, EquipmentQualitiesAndValues) {
    std::array<int, 6> qualities{};
    for (int i = 0; i < 2000; ++i) {
        EquipData roll;
        roll.FirstInit();
        // The checked access throws if a quality above 5 is ever rolled.
        ++qualities.at(static_cast<std::size_t>(roll.Quality));
        EXPECT_EQ(roll.SkillID != 0, roll.Quality == EquipData::kTopQuality);
        if (roll.SkillID != 0) {
            EXPECT_TRUE(roll.SkillID >= 201 && roll.SkillID <= 223);
        }
        for (const int value : roll.RanValue) EXPECT_TRUE(value >= 10 && value <= 80);
    }
    // Qualities 0 and 1 never occur; the comparisons below only ask that better ones are rarer,
    // not for exact shares.
    EXPECT_EQ(qualities[0] + qualities[1], 0);
    EXPECT_GT(qualities[2], qualities[4]);
    EXPECT_GT(qualities[4], qualities[5]);
}

TEST_F(HeroesTest, FishingBookAndThePond) {
    FishingData& book = FishingData::Instance();
    EXPECT_EQ(book.Level, 1);
    book.AddFish(0);
    book.AddFish(7);
    book.AddFish(7);
    EXPECT_EQ(book.GetFishNum(7), 2);
    EXPECT_EQ(book.GetFishNum(8), 0);
    EXPECT_FALSE(book.BDouble(7));

    // A beginner on a small pond, also at the level 0 that a loaded game has, catches only the two easy kinds,
    // each through any of its rows; a master on a lake at full distance reaches every kind.
    const auto catches = [&book](int level, int dis, bool blarge) {
        book.Level = level;
        std::set<int> kinds;
        for (int i = 0; i < kRolls; ++i) {
            const int id = book.GetFishingID(dis, blarge, i % 2 == 0);
            kinds.insert(DataManager::Instance().GetFishingConfig(id)->uid);
        }
        return kinds;
    };
    EXPECT_EQ(catches(1, 0, false), (std::set<int>{1, 2}));
    EXPECT_EQ(catches(0, 0, false), (std::set<int>{1, 2}));
    EXPECT_EQ(catches(20, 4, true), (std::set<int>{1, 2, 3, 4, 5}));

    // No fish at all: no catch, and no endless search for one.
    DataManager::Instance().GetFishingConfigList().clear();
    EXPECT_EQ(book.GetFishingID(3, false, true), 0);
    EXPECT_EQ(book.GetFishingID(3), 0);
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

// Takes the place of the town: it hands out the heroes a test has put in waiting and records the
// messages it is given.
class WaitingTown : public DataPort {
public:
    std::vector<std::shared_ptr<HeroData>> WaitingHeroes() override { return waiting; }
    void AddHeroMsg(const std::shared_ptr<HeroMsgData>& message) override { shown.push_back(message); }

    std::vector<std::shared_ptr<HeroData>> waiting;
    std::vector<std::shared_ptr<HeroMsgData>> shown;
};

TEST_F(HeroesTest, WaitingHeroesSpeakUpWhileFewerThanThreeBubblesWait) {
    WaitingTown town;
    DataPort::Install(&town);
    HeroMsgMnanger& messages = HeroMsgMnanger::Instance();
    messages.FirstInit();
    EXPECT_GE(messages.MsgCD, 100);
    EXPECT_LE(messages.MsgCD, 150);

    // A negative countdown makes the next Update act at once. Without waiting heroes no message
    // appears, but a new wait of 10 to 60 starts all the same.
    messages.MsgCD = -1;
    messages.Update();
    EXPECT_TRUE(messages.HeroMsgList.empty());
    EXPECT_GE(messages.MsgCD, 10);
    EXPECT_LE(messages.MsgCD, 60);

    town.waiting = {game.AddHero(1, 1), game.AddHero(2, 2)};
    for (int i = 0; i < 5; ++i) {
        messages.MsgCD = -1;
        messages.Update();
    }
    ASSERT_EQ(messages.HeroMsgList.Count(), 3);
    EXPECT_EQ(town.shown.size(), 3u);
    // Once three bubbles wait, Update neither adds one nor restarts the countdown, so the forced
    // -1 remains.
    EXPECT_EQ(messages.MsgCD, -1);
    for (const auto& message : messages.HeroMsgList) {
        EXPECT_FALSE(message->info.empty());
        EXPECT_TRUE(message->heroData == town.waiting[0] || message->heroData == town.waiting[1]);
    }
    // The port holds a plain pointer to the local town and must let go of it before the test ends.
    DataPort::Install(nullptr);
}

TEST(BattleConfigTest, HexColours) {
    EXPECT_EQ(BattleConfig::HexToColor("FF8000"), Color::Bytes(255, 128, 0));
    // Characters after the first six are ignored, whereas too few of them or a letter outside A to
    // F throws.
    EXPECT_EQ(BattleConfig::HexToColor("347FFFxx"), Color::Bytes(0x34, 0x7F, 0xFF));
    EXPECT_THROW(BattleConfig::HexToColor("FF80"), std::invalid_argument);
    EXPECT_THROW(BattleConfig::HexToColor("GG0000"), std::invalid_argument);
}

}  // namespace
}  // namespace foothill
