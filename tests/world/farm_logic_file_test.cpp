/*
 * Checks how FarmLogic lays out, saves and loads a town through files on disk. The tests call Load
 * and Save and look at the pieces, the map and the file, or edit a saved file with ReadFarmFile
 * and WriteFarmFile and load it again. Without a town file Load builds a new town; a damaged file
 * is copied aside and used as far as it could be read. Save writes the player file along with the
 * town's, so the two stay a pair.
 */
#include <algorithm>
#include <limits>

#include "data/tables/item_records.h"
#include "engine/base/files.h"
#include "units/jingling.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_file.h"
#include "world/town_test.h"

namespace foothill {
namespace {

std::vector<int> Ids(const FarmLogic& farm) {
    std::vector<int> ids;
    for (const auto& build : farm.BuildList) ids.push_back(build->ID);
    return ids;
}

TEST_F(TownTest, ANewTownLaysOutItsPiecesAndPaths) {
    farm.Load();
    EXPECT_FALSE(HasTownFile());
    const std::vector<int> ids = Ids(farm);
    // 6 buildings, 10 path tiles along row 64 and 17 down column 70. The loops below give
    // GetMapInfo the row first.
    ASSERT_EQ(ids.size(), 6u + 10 + 17);
    // Buildings go in front, newest first; paths at the end in placement order.
    EXPECT_EQ(std::vector<int>(ids.begin(), ids.begin() + 6),
              (std::vector<int>{kFoodShopBuild, kExitBuild, kEntranceBuild, kChestBuild, kMineBuild, kFieldBuild}));
    EXPECT_TRUE(std::all_of(ids.begin() + 6, ids.end(), [](int id) { return id == kStonePathBuild; }));
    for (int x = 65; x <= 74; ++x) EXPECT_EQ(map.GetMapInfo(64, x), 4) << x;
    for (int y = 47; y <= 63; ++y) EXPECT_EQ(map.GetMapInfo(y, 70), 4) << y;
    ASSERT_EQ(farm.JinglingList.size(), 1u);
    EXPECT_EQ(farm.JinglingList[0]->PosTile, Vec2(65, 44));
    ASSERT_EQ(farm.CropsList.size(), 9u);
    EXPECT_EQ(farm.CropsList[0]->PosTile, Vec2(65, 44));
    EXPECT_EQ(farm.CropsList[8]->PosTile, Vec2(67, 46));
    EXPECT_EQ(farm.CropsList[0]->BuildParent.lock(), farm.GetBuildItemByID(kFieldBuild));
    EXPECT_EQ(farm.HeroX, 69);
    EXPECT_EQ(farm.HeroY, 53);
    // 21 for the field, 9 crops, the elf, 5 buildings and 27 paths.
    EXPECT_EQ(farm.MUID, 20 + 1 + 9 + 1 + 5 + 27);
    EXPECT_EQ(map.GetMapCount(), 8);
}

TEST_F(TownTest, ASavedTownComesBackWithTheTimeAwayApplied) {
    farm.Load();
    farm.CropsList[0]->State = 2;
    farm.CropsList[0]->currentTime = 500;
    farm.CropsList[1]->currentTime = 100;
    farm.JinglingList[0]->DoingLootIDList = {50};
    farm.CreateLootItem(50, 1, {4200.7F, -3300.2F, 0}, Vec3(0), false);
    ASSERT_TRUE(farm.Save());
    const int muid = farm.MUID;

    // 240 s stay under the 300 s that ripen everything, so loading just takes them off the timers:
    // 500 becomes 260, and 100 becomes -140, left below zero.
    platform.ShiftWallClock(4 * 60);
    farm.Load();
    EXPECT_EQ(farm.MUID, muid);
    ASSERT_EQ(farm.CropsList.size(), 9u);
    EXPECT_EQ(farm.CropsList[0]->State, 2);
    EXPECT_FLOAT_EQ(farm.CropsList[0]->currentTime, 500 - 240);
    EXPECT_FLOAT_EQ(farm.CropsList[1]->currentTime, 100 - 240);
    EXPECT_EQ(farm.CropsList[0]->BuildParent.lock(), farm.GetBuildItemByID(kFieldBuild));
    EXPECT_EQ(farm.JinglingList[0]->DoingLootIDList, std::vector<int>{50});
    ASSERT_EQ(farm.LootItemList.size(), 1u);
    // Loot positions are stored as whole numbers cut towards zero: 4200.7 gives 4200 and -3300.2
    // gives -3300, where rounding down would give -3301.
    EXPECT_EQ(farm.LootItemList[0]->startPosition, Vec3(4200, -3300, 0));
    EXPECT_EQ(Ids(farm).size(), 33u);

    ASSERT_TRUE(farm.Save());
    platform.ShiftWallClock(6 * 60);
    farm.Load();
    for (const auto& crop : farm.CropsList) {
        EXPECT_EQ(crop->State, kCropRipe) << "more than 300 s away ripens every grower";
        EXPECT_EQ(crop->HP, 1);
    }
}

TEST_F(TownTest, ASaveTimeFromADamagedFileIsAVeryLongTimeAway) {
    farm.Load();
    ASSERT_TRUE(farm.Save());
    FarmFileRead read = ReadFarmFile(ReadWholeFile(farm.FilePath()), TownFileRows());
    ASSERT_EQ(read.reached, FarmRecord::kDone);
    // The present time minus this value is more than a 32-bit int can hold. If the difference
    // wrapped to a negative number, the town would seem to have been left for no time at all.
    read.file.LastTime = std::numeric_limits<int>::min() + 1;
    ReplaceWholeFile(farm.FilePath(), WriteFarmFile(read.file, TownFileRows()));

    farm.Load();
    ASSERT_FALSE(farm.CropsList.empty());
    for (const auto& crop : farm.CropsList) EXPECT_EQ(crop->State, kCropRipe);
}

// A hero deciding what to buy looks through the shop's open lines, one per level.
TEST_F(TownTest, AShopLevelBeyondItsLinesIsReadAsItsLastOneAndTheFileIsKept) {
    farm.Load();
    ASSERT_TRUE(farm.Save());
    FarmFileRead read = ReadFarmFile(ReadWholeFile(farm.FilePath()), TownFileRows());
    const auto shop = std::ranges::find_if(read.file.buildings, [](const auto& b) { return b.id == 611; });
    ASSERT_NE(shop, read.file.buildings.end());
    shop->Level = std::numeric_limits<int>::max();
    const std::string damaged = WriteFarmFile(read.file, TownFileRows());
    ReplaceWholeFile(farm.FilePath(), damaged);

    farm.Load();
    const auto build = farm.GetBuildItemByID(611);
    ASSERT_TRUE(build && build->createConfig);
    // The two lines of the shop's table row may differ in length. The longer one sets the highest
    // level, and the stored 2147483647 is brought down to it.
    EXPECT_EQ(build->Level, std::max(SizeOf(build->createConfig->line1_id), SizeOf(build->createConfig->line2_id)));
    EXPECT_EQ(ReadWholeFile(TownFile() + ".bad"), damaged);
}

TEST_F(TownTest, AnAvatarOutsideTheTownIsSavedOnTheFallbackTile) {
    farm.Load();
    farm.HeroX = 3;
    farm.HeroY = 3;
    ASSERT_TRUE(farm.Save());
    const FarmFileRead read = ReadFarmFile(ReadWholeFile(TownFile()), TownFileRows());
    EXPECT_EQ(read.file.HeroX, 69);
    EXPECT_EQ(read.file.HeroY, 52);
    // Save moves the avatar in the running town too, not just in the file, so the two agree
    // afterwards.
    EXPECT_EQ(farm.HeroY, 52);
}

// The player file goes down with the town, and only alone in the arrange mode.
TEST_F(TownTest, TheArrangeModeSavesOnlyThePlayerFileAndAFailedSaveKeepsTheOldPair) {
    GameData& game = GameData::Instance();
    farm.Load();
    farm.FarmState = EFarmState_Bianji;
    // false says that the town was not written; the player file has been saved all the same.
    EXPECT_FALSE(farm.Save());
    EXPECT_FALSE(HasTownFile());
    EXPECT_TRUE(std::filesystem::exists(game.SavePath()));
    farm.FarmState = EFarmState_normal;
    game.AddGold(7);
    ASSERT_TRUE(farm.Save());
    const std::string town = ReadWholeFile(TownFile());
    const std::string player = ReadWholeFile(game.SavePath());

    // A folder where the town's temporary file would go makes the write fail.
    const std::string blocker = TemporaryFor(TownFile());
    std::filesystem::create_directories(blocker);
    // With something inside it, the folder can't be cleared away by a plain remove, so the write
    // stays blocked.
    std::filesystem::create_directories(blocker + "/x");
    // Both changes make new files differ from the old ones; without them the comparisons below
    // would pass even after a write.
    farm.MUID += 5;
    game.AddGold(9);
    EXPECT_FALSE(farm.Save());
    EXPECT_EQ(ReadWholeFile(TownFile()), town);
    EXPECT_EQ(ReadWholeFile(game.SavePath()), player) << "the player file waits for the town";
    EXPECT_TRUE(log.Contains("farm save failed"));
}

TEST_F(TownTest, ADamagedFileGivesAPlayableTownAndEachDamagedVersionIsCopiedAside) {
    farm.Load();
    ASSERT_TRUE(farm.Save());
    const std::string whole = ReadWholeFile(TownFile());
    const std::string bad = TownFile() + ".bad";

    WriteTownFile(whole.substr(0, whole.size() - 7));  // cut inside the growers
    farm.Load();
    EXPECT_TRUE(log.Contains("loaderror   "));
    EXPECT_EQ(ReadWholeFile(bad), whole.substr(0, whole.size() - 7));
    EXPECT_EQ(Ids(farm).size(), 33u) << "what was read is kept";
    // The file ends with a loot count of 4 bytes. The other 3 missing bytes belong to the ninth
    // crop's last integer, which leaves 8 whole crops.
    EXPECT_EQ(farm.CropsList.size(), 8u);

    // Ten bytes are the block count, the first block and half of the next one.
    WriteTownFile(whole.substr(0, 10));  // cut before the elves: a new town on the land that was read
    farm.Load();
    EXPECT_EQ(ReadWholeFile(bad), whole.substr(0, whole.size() - 7)) << "the first copy stays";
    EXPECT_EQ(ReadWholeFile(bad + ".2"), whole.substr(0, 10));
    EXPECT_TRUE(log.Contains("kept in " + bad + ".2"));
    EXPECT_EQ(Ids(farm).size(), 33u);
    EXPECT_EQ(map.GetMapCount(), 8);

    WriteTownFile(std::string(3, '\x7f'));  // not even the land: the starting land
    farm.Load();
    EXPECT_EQ(map.GetMapCount(), 8);
    EXPECT_EQ(farm.CropsList.size(), 9u);
}

TEST_F(TownTest, InstanceIdsNeverRepeatThoseOfSavedHeroesOrObjects) {
    GameData::Instance().HeroDataList.push_back(std::make_shared<HeroData>(1, 400, 1));
    farm.Load();
    // The pieces of a new town use ids up to 63. MUID is the last id in use, so it has to rise to
    // the hero's 400, or objects added later would in time receive his id.
    EXPECT_EQ(farm.MUID, 400);
    BinaryWriter writer;
    // In order: no blocks, MUID 20, avatar at (69, 53), time 0, one elf (id 50, instance 900, tile
    // (65, 44), carrying nothing) and no buildings. The stored MUID is thus lower than the elf's
    // own id.
    for (int value : {0, 20, 69, 53, 0, 1, 50, 900, 65, 44, 0, 0}) writer.WriteInt(value);
    WriteTownFile(writer.Bytes());
    farm.Load();
    EXPECT_EQ(farm.MUID, 900) << "the elf has 900";
}

TEST_F(TownTest, EveryShrineIsKeptAndHasItsReveal) {
    FarmFile file;
    file.blocks = map.map_opendata;
    file.MUID = 30;
    file.HeroX = 69;
    file.HeroY = 53;
    file.buildings = {{70, 25, 66, 48, 2, 1}, {70, 26, 68, 48, 2, 1}, {70, 27, 66, 50, 2, 1}};
    GameData::Instance().NewLifeIDList = {41};
    WriteTownFile(WriteFarmFile(file, TownFileRows()));
    farm.Load();
    EXPECT_EQ(farm.GetBuildIDNum(70), 3);
    // Three shrines need three reveals: the 41 already held stays first, and two more are added
    // behind it.
    EXPECT_EQ(GameData::Instance().NewLifeIDList, (List<int>{41, 40, 24}));
}

}  // namespace
}  // namespace foothill
