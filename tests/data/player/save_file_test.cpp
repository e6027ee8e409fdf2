/*
 * Checks that a game survives saving and loading, and that a damaged file still yields a playable
 * game. The tests save, often alter the bytes on disk, load again and compare the state with a
 * snapshot from Now. A load that had to drop, mend or cut short anything leaves a copy of the file
 * with .bad added to its name. That copy remains until it is removed, so loops delete it before or
 * after each load to judge every round by itself.
 */
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "core/battle_funcion.h"
#include "data/ids.h"
#include "data/player/hero_data.h"
#include "data/support/player_test.h"
#include "engine/platform/device.h"

namespace foothill {
namespace {

class SaveFileTest : public PlayerTest {
protected:
    // What the player sees, which must survive a save and a load.
    struct Shown {
        int gold, diamonds, bones, hp, stamina, teach, quest, level, exp, fuben;
        std::vector<std::tuple<int, int, int>> bag;
        std::vector<std::tuple<int, int, int, std::string>> heroes;
        // Compares member by member, including the lists, so the order of entries and heroes
        // counts too.
        bool operator==(const Shown&) const = default;
    };

    // The values are given by position and have to follow the order of the members in Shown.
    // GetName draws a name on first use, so a snapshot taken before Save also fixes the names that
    // go into the file.
    Shown Now() {
        Shown shown{game.GetGold(),  game.GetDiamond(), game.GetBone(), game.HP(), game.TiLi(),
                    game.TeachIndex, quests.ID,         farm.Level,     farm.Exp,  game.FubenID};
        for (const auto& entry : game.ItemList) shown.bag.emplace_back(entry->ID, entry->GetNum(), entry->UID);
        for (const auto& hero : game.HeroDataList) {
            shown.heroes.emplace_back(hero->UID, hero->Level, hero->buyIDList.Count(), hero->GetName());
        }
        return shown;
    }

    std::string Path() const { return game.SavePath(); }
    bool HasDamagedCopy() const { return std::filesystem::exists(Path() + ".bad"); }
};

TEST_F(SaveFileTest, NewGameBeforeAnyHeroIs342Bytes) {
    game.Save();
    // 257 bytes for the fixed part and 17 for each of the five bag entries: 257 + 85 = 342.
    EXPECT_EQ(SaveFile().size(), 342u);
    EXPECT_TRUE(log.Contains("save"));

    const Shown saved = Now();
    // Moves the state away from the saved one, so an equal snapshot proves that Load put
    // everything back.
    game.AddGold(5000);
    game.UseDiamond(3);
    game.AddItem(item_id::kIronOre, 9);
    farm.AddExp(25);
    game.Load();
    EXPECT_EQ(Now(), saved);
    EXPECT_FALSE(HasDamagedCopy());
    EXPECT_TRUE(log.Contains("load"));
}

TEST_F(SaveFileTest, FullStateSurvivesASaveAndALoad) {
    farm.AddExp(farm.MaxExp);
    for (int uid = 1; uid <= 4; ++uid) game.AddHero(uid * 3, 100 + uid);
    game.HeroDataList[1]->OutBack();
    expedition.ID = 2;
    expedition.State = EFubenState::UnderWay;
    // Slots 0 and 2 are filled and 1 stays empty, so a load that closed the gap would be noticed.
    expedition.teamList[0] = game.HeroDataList[0];
    expedition.teamList[2] = game.HeroDataList[2];
    expedition.HeroState = {1, 0, 1, 0, 0};
    game.TeachIndex = GameData::kTutorialDone;
    game.FubenID = 3;
    quests.ID = 104;
    quests.State = true;
    game.AddGold(1234);
    game.HPDec(5);
    const Shown saved = Now();
    game.Save();
    EXPECT_EQ(
        SaveFile().size(), 257 + 17 * game.ItemList.size() + 4 * 132 + 12 * [&] {
            // The lists differ in length from hero to hero, and each wish adds 12 bytes.
            int wishes = 0;
            for (const auto& hero : game.HeroDataList) wishes += hero->buyIDList.Count();
            return wishes;
        }());

    game.Init();
    game.HeroDataList.clear();
    expedition.Clear();
    game.Load();
    EXPECT_EQ(Now(), saved);
    EXPECT_EQ(expedition.State, EFubenState::UnderWay);
    // Compares pointers: the team has to share the hero objects of the loaded list, not hold
    // copies of its own.
    EXPECT_EQ(expedition.teamList[0], game.HeroDataList[0]);
    EXPECT_EQ(expedition.teamList[2], game.HeroDataList[2]);
    EXPECT_EQ(expedition.teamList[1], nullptr);
    EXPECT_TRUE(quests.State);
    EXPECT_EQ(game.HighestHeroUID(), 104);
}

TEST_F(SaveFileTest, StoredGoldFarBelowZeroLoadsAsTheCap) {
    // Minus one million is replaced by the cap, while one more than that is kept as it is.
    for (const auto& [stored, loaded] : {std::pair{-1'000'000, 999'990'000}, {-999'999, -999'999}}) {
        game.Save();
        std::string bytes = SaveFile();
        // Stored gold sits at byte 8, lowest byte first. The unsigned cast makes the shifts move
        // plain bits for a negative value.
        for (int i = 0; i < 4; ++i) bytes[8 + i] = static_cast<char>(static_cast<std::uint32_t>(stored) >> (8 * i));
        ReplaceWholeFile(Path(), bytes);
        game.Load();
        const int mask = static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
        // What the player sees is the stored value plus the mask from the same file.
        EXPECT_EQ(game.GetGold(), loaded + mask);
    }
}

TEST_F(SaveFileTest, RowsThatNoLongerExistAreDropped) {
    game.AddHero(1, 7);
    game.AddHero(2, 8);
    // No row has the id 9999, so this hero and the entry changed below are left out on loading,
    // while their neighbours stay.
    game.HeroDataList[0]->ID = 9999;
    game.ItemList[1]->ID = 9999;
    game.Save();
    game.Load();
    ASSERT_EQ(game.HeroDataList.Count(), 1);
    EXPECT_EQ(game.HeroDataList[0]->UID, 8);
    EXPECT_EQ(game.ItemList.Count(), 4);
    EXPECT_FALSE(game.GetItemDataByID(item_id::kCrystal));
    EXPECT_TRUE(log.Contains("herodata not fin heroconfig id=9999"));
    EXPECT_TRUE(log.Contains("itemdata config null id=9999"));
    EXPECT_TRUE(HasDamagedCopy()) << "the next save would lose what was left out";
}

// Values that play never stores are mended before anything counts on them, and the file is kept as it was.
TEST_F(SaveFileTest, ValuesNoPlayCouldStoreAreMendedAndTheFileIsKept) {
    // Fits the file saved in the loop below, from a new game with a single hero.
    constexpr int kHeroRecords = 242;
    // Any positive number minus this value overflows an int.
    constexpr int kNearestLow = std::numeric_limits<int>::min() + 1;
    struct Case {
        const char* what;
        std::function<void(HeroData&)> damage;
        // Where in the file a value is set after saving, past the hero's first field; none when below zero.
        int field;
        int value;
        std::function<bool(const HeroData&)> mended;
    };
    // The first four cases change the state before it is saved; the last one changes the file,
    // since its field is not below zero. Its value lands at byte 242 + 104 = 346.
    const Case cases[] = {
        {"quest without a row", [this](HeroData&) { quests.ID = 13824; }, -1, 0,
         [this](const HeroData&) { return quests.ID == kFirstTaskId && quests.Current(); }},
        {"stamina near the lowest int", [](HeroData& hero) { hero.TL = kNearestLow; }, -1, 0,
         [](const HeroData& hero) { return hero.TL == hero.GetMaxTL(); }},
        {"HP beyond any", [](HeroData& hero) { hero.HP = 1 << 30; }, -1, 0,
         [](const HeroData& hero) { return hero.HP == hero.GetMaxHP(); }},
        {"state without a text", [](HeroData& hero) { hero.HealthState = static_cast<EHeroState>(99); }, -1, 0,
         [](const HeroData& hero) { return hero.HealthState == EHeroState_normal; }},
        {"tile far off the map", [](HeroData&) {}, 26 * 4, std::numeric_limits<int>::max(),
         [](const HeroData& hero) { return hero.PosX == 0 && hero.PosY == 0; }},
    };
    for (const Case& c : cases) {
        game.Init();
        game.HeroDataList.clear();
        game.AddHero(1, 7);
        HeroData& hero = *game.HeroDataList[0];
        // Wishes would make the hero's record longer by a varying amount, and with none of them
        // its fields lie at fixed places.
        hero.buyIDList.clear();
        hero.buyNumList.clear();
        hero.buyStateList.clear();
        c.damage(hero);
        game.Save();
        std::string bytes = SaveFile();
        if (c.field >= 0) {
            for (int i = 0; i < 4; ++i) {
                bytes[static_cast<std::size_t>(kHeroRecords + c.field + i)] =
                    static_cast<char>(static_cast<std::uint32_t>(c.value) >> (8 * i));
            }
            ReplaceWholeFile(Path(), bytes);
        }
        // The copy from the previous case would otherwise pass for one made by this load.
        std::filesystem::remove(Path() + ".bad");
        game.Load();
        ASSERT_EQ(game.HeroDataList.Count(), 1) << c.what;
        EXPECT_TRUE(c.mended(*game.HeroDataList[0])) << c.what;
        ASSERT_TRUE(HasDamagedCopy()) << c.what;
        // The copy must hold the damaged bytes, not the mended state.
        EXPECT_EQ(ReadWholeFile(Path() + ".bad"), bytes) << c.what;
    }
}

// However the file is cut, the game loads something playable and keeps the damaged file aside.
TEST_F(SaveFileTest, FileCutAnywhereLoadsWhatItHoldsAndIsKept) {
    for (int uid = 1; uid <= 2; ++uid) game.AddHero(uid, uid);
    game.AddGold(777);
    farm.AddExp(farm.MaxExp);
    game.Save();
    const std::string whole = SaveFile();
    // Tries each length from an empty file to one byte short of the whole.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        ReplaceWholeFile(Path(), whole.substr(0, size));
        std::filesystem::remove(Path() + ".bad");
        game.Load();
        ASSERT_TRUE(HasDamagedCopy()) << size;
        EXPECT_EQ(ReadWholeFile(Path() + ".bad").size(), size);
        EXPECT_GE(farm.Level, 1) << size;
        EXPECT_GT(farm.MaxExp, 0) << size;
        EXPECT_TRUE(game.bsave);
        // The gold appears only once the first 16 bytes are there; a shorter file gives 0, not
        // part of a number.
        EXPECT_EQ(game.GetGold(), size < 16 ? 0 : 777) << size;
    }
    // The same file in full must load without a copy, so the copies above come from the cutting
    // alone.
    ReplaceWholeFile(Path(), whole);
    std::filesystem::remove(Path() + ".bad");
    game.Load();
    EXPECT_FALSE(HasDamagedCopy());
    EXPECT_EQ(game.HeroDataList.Count(), 2);
}

TEST_F(SaveFileTest, NoiseNeitherCrashesNorExhaustsMemory) {
    // A fixed seed makes the noise the same on each run.
    EngineRandom::Seed(7);
    int damaged = 0;
    for (int round = 0; round < 200; ++round) {
        std::string noise(static_cast<std::size_t>(EngineRandom::Range(0, 600)), '\0');
        for (char& byte : noise) byte = static_cast<char>(EngineRandom::Range(0, 256));
        ReplaceWholeFile(Path(), noise);
        game.Load();
        EXPECT_GE(farm.Level, 1);
        EXPECT_GT(farm.MaxExp, 0);
        damaged += HasDamagedCopy() ? 1 : 0;
        std::filesystem::remove(Path() + ".bad");
    }
    // Most rounds must be recognised as damaged, though not all 200 are required to be.
    EXPECT_GT(damaged, 150);
    // Counts of two billion bag entries and heroes.
    game.Save();
    std::string bytes = SaveFile();
    // These four bytes, lowest first, read as 2,147,483,647. Loading has to stop where the file
    // ends instead of making room for that many.
    bytes.replace(16, 4, "\xff\xff\xff\x7f");
    ReplaceWholeFile(Path(), bytes);
    game.Load();
    EXPECT_TRUE(HasDamagedCopy());
}

TEST_F(SaveFileTest, FailedSaveReachesTheCallerAndLeavesNoSaveLine) {
    // A file with this name keeps the folder of the same name from being created, so the save
    // below cannot be written.
    ReplaceWholeFile(data / "android" / "blocker", "a file where a folder should be");
    game.FileName = "blocker/gamedata5_";
    EXPECT_THROW(game.Save(), std::exception);
    EXPECT_FALSE(log.Contains("save"));
    // TrySave catches what Save throws and writes it to the log, so nothing reaches the caller
    // here.
    TrySave([&] { game.Save(); });
    EXPECT_TRUE(log.Contains("could not be saved"));
    game.FileName = "gamedata5_";
}

TEST_F(SaveFileTest, NothingIsSavedBeforeAGameExists) {
    game.bsave = false;
    // With bsave false the call returns without an error and without a file.
    game.Save();
    EXPECT_FALSE(std::filesystem::exists(Path()));
    game.bsave = true;
}

}  // namespace
}  // namespace foothill
