/*
 * Saves mine layers and reads them back, from files the game wrote and from files put together
 * here value by value. A good file must restore the cells, loot, entrance, exit and player's cell;
 * a damaged one must give a new layer without an exception. The last two cases check when nothing
 * may be written: while the layer's file is held because it could not be read, and while the
 * player is leaving the layer.
 */
#include <algorithm>

#include <sys/stat.h>

#include "engine/base/binary.h"
#include "world/mine/mine_test.h"

namespace foothill {
namespace {

// Each value takes four bytes, so a list given here lines up with the fields the loader reads in
// turn.
std::string Bytes(std::initializer_list<int> values) {
    BinaryWriter writer;
    for (const int value : values) writer.WriteInt(value);
    return writer.Bytes();
}

TEST_F(MineTest, ASavedLayerComesBackCellForCellWithThePlayerOnItsCell) {
    Enter(21);
    const auto [row, column] = RockRightOfFloor(map);
    map.AddDamage(MineMapManager::CellCentre(row, column - 1), EfaceType_right, false);
    StandOn(row, column - 1);
    // The player is moved off the middle of the cell because only the cell is stored: after
    // loading, the player must stand at its centre again.
    mine.myPlayer->SetPosition(mine.PlayerPosition() + Vec3(9, 5, 0));
    const auto cells = map.mdata;
    const Pos in = map.inpos;
    const Pos out = map.outpos;
    const int seed = map.baseRandom;
    const int loot = static_cast<int>(mine.LootItemList.size());
    mine.Save();
    // The file is made of four-byte values: the loot count and nine values for the layer, five for
    // each loot item and one for each cell. An empty 12 by 12 layer would take 4 * (10 + 144) =
    // 616 bytes.
    EXPECT_EQ(ReadWholeFile(mine.FilePath()).size(), 4u * (10 + 5 * loot + map.height * map.width));

    mine.Clear();
    Frame();
    // Entering with another seed shows that the cells come from the file and were not generated a
    // second time.
    Enter(99, 1, 0);
    EXPECT_EQ(map.mdata, cells);
    EXPECT_EQ(map.inpos, in);
    EXPECT_EQ(map.outpos, out);
    EXPECT_EQ(map.baseRandom, seed);
    EXPECT_EQ(static_cast<int>(mine.LootItemList.size()), loot);
    EXPECT_EQ(mine.PlayerPosition(), MineMapManager::CellCentre(row, column - 1));
    // Hits on a rock that has not yet broken are not stored, so they start from zero after a load.
    EXPECT_TRUE(std::all_of(map.mDamagedata.begin(), map.mDamagedata.end(), [](int hits) { return hits == 0; }));
}

TEST_F(MineTest, ALootRecordKeepsItsCountButNotItsUid) {
    // The nine values are the player's cell, one further number, the layer's two sizes, the
    // entrance and the exit; 144 cells of four bytes follow for a 12 by 12 layer.
    const std::string grid = Bytes({5, 5, 1, 12, 12, 6, 6, 8, 8}) + std::string(4 * 144, '\0');
    WriteLayerFile(Bytes({1, 513, 77, 3, 400, -400}) + grid);
    Enter(1, 1, 0);
    ASSERT_EQ(mine.LootItemList.size(), 1u);
    EXPECT_EQ(mine.LootItemList[0]->UID, 0);
    EXPECT_EQ(mine.LootItemList[0]->Num, 3);
    EXPECT_EQ(map.width, 12);
    EXPECT_EQ(mine.PlayerPosition(), MineMapManager::CellCentre(5, 5));
}

TEST_F(MineTest, LootWithoutARowIsLeftOutAndTheLayerFileKept) {
    const std::string grid = Bytes({5, 5, 1, 12, 12, 6, 6, 8, 8}) + std::string(4 * 144, '\0');
    // The unknown record comes first, so its five values must still be read past; otherwise the
    // good record and the layer behind it would be read from the wrong place.
    const std::string bytes = Bytes({2, 99999, 0, 1, 0, 0, 513, 0, 3, 400, -400}) + grid;
    WriteLayerFile(bytes);
    Enter(1, 1, 0);
    ASSERT_EQ(mine.LootItemList.size(), 1u);
    EXPECT_EQ(mine.LootItemList[0]->ID, 513);
    EXPECT_EQ(ReadWholeFile(mine.FilePath() + ".bad"), bytes) << "the next save would lose the loot left out";
}

// Every stored value is checked before it is used; a file that fails is replaced by a new layer.
TEST_F(MineTest, ABadLayerFileGivesANewLayer) {
    const std::string cells(4 * 144, '\0');
    // In turn: a size of zero, sizes far too large, a player's cell outside the layer, an entrance
    // outside it, a negative number, cells that stop after 100 bytes, and a file that ends after
    // the player's cell.
    const std::string cases[] = {
        Bytes({0, 5, 5, 1, 0, 12, 6, 6, 8, 8}) + cells,
        Bytes({0, 5, 5, 1, 100000, 100000, 6, 6, 8, 8}) + cells,
        Bytes({0, 50, 5, 1, 12, 12, 6, 6, 8, 8}) + cells,
        Bytes({0, 5, 5, 1, 12, 12, 6, 60, 8, 8}) + cells,
        Bytes({0, 5, 5, -3, 12, 12, 6, 6, 8, 8}) + cells,
        Bytes({0, 5, 5, 1, 12, 12, 6, 6, 8, 8}) + cells.substr(0, 100),
        Bytes({1, 513, 0, 1, 400, -400, 5, 5}),
    };
    for (const std::string& bytes : cases) {
        WriteLayerFile(bytes);
        BattleFuncion::SetRandomSeed(4);
        mine.Load();
        // A new layer has 30 rows and 20 columns, unlike the 12 by 12 of these files, so the sizes
        // tell which of the two was used.
        EXPECT_EQ(map.mdata.Rows(), 30);
        EXPECT_EQ(map.mdata.Columns(), 20);
    }
    // Loot read before the failure stays.
    EXPECT_EQ(std::count_if(mine.LootItemList.begin(), mine.LootItemList.end(),
                            [](const auto& loot) { return loot->ID == 513; }),
              1);
}

TEST_F(MineTest, ALayerFileCutAnywhereOrFilledWithNoiseNeverFails) {
    Enter(31);
    mine.Save();
    const std::string whole = ReadWholeFile(mine.FilePath());
    mine.Clear();
    Frame();
    // Steps of three bytes put most cuts inside a four-byte value and some exactly between two
    // values.
    for (std::size_t length = 0; length < whole.size(); length += 3) {
        WriteLayerFile(whole.substr(0, length));
        mine.Load();
        EXPECT_GE(map.mdata.Rows(), 1) << length;
        // A load keeps the loot already listed, so it is cleared here before the next cut is
        // tried.
        mine.LootItemList.clear();
    }
    MersenneTwister noise(5);
    for (int file = 0; file < 6; ++file) {
        std::string bytes(static_cast<std::size_t>(noise.rand(40, 3000)), '\0');
        // Most bytes stay below 40 and about one in seven is unrestricted, which mixes small
        // values with wild ones.
        for (char& byte : bytes) byte = static_cast<char>(noise.rand() % 7 == 0 ? noise.rand() : noise.rand() % 40);
        WriteLayerFile(bytes);
        Enter(file, 1, 0);
        mine.Walk(90, 0.1F);
        mine.Walk(180, 0.1F);
        Frame(3);
        mine.Clear();
        Frame();
    }
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

// A pipe in its place: the layer is played anew and never saved over, the player file saved with it waits too, and
// the way on stays open.
TEST_F(MineTest, ALayerThatCannotBeReadIsHeldWithThePlayerFileAndTheWayOnStaysOpen) {
    // The folder has to exist before the pipe can be made in it, as no layer has been saved yet.
    std::filesystem::create_directories(std::filesystem::path(mine.FilePath()).parent_path());
    const std::string layer = mine.FilePath();
    ASSERT_EQ(::mkfifo(layer.c_str(), 0644), 0);
    Enter(5);
    EXPECT_EQ(map.mdata.Rows(), 30) << "a new layer";
    EXPECT_TRUE(IsHeld(layer));

    // Saving directly reports the held file by throwing, while going on to the next layer must not
    // be stopped by it.
    EXPECT_THROW(mine.Save(), std::system_error);
    EXPECT_NO_THROW(mine.NextMap());
    EXPECT_EQ(mine.MineLayer, 2);
    EXPECT_EQ(std::filesystem::status(layer).type(), std::filesystem::file_type::fifo);
    EXPECT_FALSE(std::filesystem::exists(GameData::Instance().SavePath()));
    EXPECT_FALSE(std::filesystem::exists(layer + ".bad"));
}

TEST_F(MineTest, NothingIsWrittenWhileTheLayerIsBeingLeft) {
    Enter(3);
    mine.Save();
    const std::string before = ReadWholeFile(mine.FilePath());
    mine.NextMap();
    const std::string path = mine.FilePath();
    // The layer number is set back so that the save would aim at the file of the layer just left.
    // That file must keep its bytes, and the next layer must not have got one either.
    mine.MineLayer = 1;
    mine.Save();
    EXPECT_EQ(ReadWholeFile(mine.FilePath()), before);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace foothill
