/*
 * Checks the town file's writer and reader against each other and against damage, on plain
 * FarmFile values without a town. Sample gives a small file, Rows answers for the data tables, and
 * SampleInts and BytesOf let a test change one stored integer. In the result, reached names the
 * record at which the read stopped, file holds what was read up to there, and Clean turns false
 * once something was mended, left out or left over.
 */
#include "world/town/farm_file.h"

#include <cstring>

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace foothill {
namespace {

// Build 14 is a forge, 24 a lamp, 9 anything else; ids 900 and up have no rows, nor has build id `lost`, as when a
// damaged table lost that row.
FarmFileRows Rows(int lost = 0) {
    // Writer and reader both need buildType, because the type of a building decides how long its
    // record is: 8 integers for a forge, 7 for a lamp and 6 for the others.
    return {
        .buildType = [lost](int id) -> std::optional<int> {
            if (id >= 900 || id == lost) return std::nullopt;
            return id == 14 || id == 24 ? id : 9;
        },
        .hasCrop = [](int id) { return id < 900; },
        .hasAnimal = [](int id) { return id < 900; },
        .hasItem = [](int id) { return id < 900; },
        .hasRecipe = [](int id) { return id < 900; },
    };
}

FarmFile Sample() {
    FarmFile file;
    file.blocks = Array2D<int>(20, 20);
    // A block number is row x 100 + column: 809 here, and 1919 for the last block of the 20 x 20
    // grid.
    file.blocks(8, 9) = 1;
    file.blocks(19, 19) = 1;
    file.MUID = 77;
    file.HeroX = 69;
    file.HeroY = 53;
    file.LastTime = 123456;
    file.sprites = {{50, 21, 65, 44, {1, 2}}, {51, 22, 66, 45, {}}};
    file.buildings = {{14, 30, 60, 50, 2, 1, 7, 3, 0},
                      {24, 31, 61, 50, 2, 1, 0, 0, 9},
                      {14, 33, 62, 50, 2, 1, 8, 1, 0},
                      {21, 32, 65, 44, 3, 2, 0, 0, 0},
                      {21, 34, 66, 44, 3, 2, 0, 0, 0}};
    file.animals = {{101, 99, 70, 50, 1, 12, 5}};
    file.growers = {{2, 40, 32, 0, 3, 65, 44, 17}, {320, 41, 0, 2, 10, 66, 44, 5}};
    file.loot = {{5, 0, 2, 4200, -3300}};
    return file;
}

TEST(FarmFile, WritesAndReadsEveryRecord) {
    const std::string bytes = WriteFarmFile(Sample(), Rows());
    const FarmFileRead read = ReadFarmFile(bytes, Rows());
    ASSERT_EQ(read.reached, FarmRecord::kDone) << read.error;
    EXPECT_EQ(WriteFarmFile(read.file, Rows()), bytes);
    EXPECT_EQ(read.file.blocks(19, 19), 1);
    EXPECT_EQ(read.file.buildings[0].ZhizuoNum, 3);
    EXPECT_EQ(read.file.buildings[1].LudengType, 9);
    EXPECT_EQ(read.file.growers[1].mType, 2);
    EXPECT_EQ(read.file.sprites[0].carried, (std::vector<int>{1, 2}));
    EXPECT_TRUE(read.file.animals[0].ready);
    // Little-endian 32-bit integers from the first byte: one land block, block 809.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x02\0\0\0\x29\x03\0\0", 8));
}

TEST(FarmFile, ACutFileGivesWhatCameBeforeTheCut) {
    const std::string bytes = WriteFarmFile(Sample(), Rows());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        const FarmFileRead read = ReadFarmFile(bytes.substr(0, length), Rows());
        ASSERT_NE(read.reached, FarmRecord::kDone) << length;
        EXPECT_FALSE(read.error.empty());
        if (read.reached > FarmRecord::kBuildings) {
            EXPECT_EQ(read.file.buildings.size(), Sample().buildings.size()) << length;
        }
    }
    // Bytes 0 to 3 are the count and 4 to 7 block 809, so 9 bytes end inside the second block. 12
    // bytes hold both blocks whole, and the first thing missing is the MUID.
    EXPECT_EQ(ReadFarmFile(bytes.substr(0, 9), Rows()).reached, FarmRecord::kBlocks);
    EXPECT_EQ(ReadFarmFile(bytes.substr(0, 12), Rows()).reached, FarmRecord::kMuid);
}

TEST(FarmFile, NoiseNeverThrowsAndReservesNothingFromAStoredCount) {
    std::uint32_t seed = 12345;
    for (int run = 0; run < 200; ++run) {
        std::string noise;
        for (int i = 0; i < 64 + run; ++i) {
            // Unsigned arithmetic wraps, so the fixed seed gives the same noise on each run. The
            // lengths, 64 to 263 bytes, include ones that end inside an integer.
            seed = seed * 1664525u + 1013904223u;
            noise.push_back(static_cast<char>(seed >> 24));
        }
        EXPECT_NO_THROW(ReadFarmFile(noise, Rows()));
    }
    BinaryWriter huge;
    // A count of 2147483647 with nothing behind it must neither reserve that much memory nor stop
    // the read at the blocks: it gets as far as the MUID.
    huge.WriteInt(0x7fffffff);
    EXPECT_EQ(ReadFarmFile(huge.Bytes(), Rows()).reached, FarmRecord::kMuid);
}

TEST(FarmFile, DamagedValuesAreMendedOrLeftOut) {
    LogCapture log;
    FarmFile file = Sample();
    file.growers[1].mType = 7;
    file.animals.push_back({950, 99, 1, 1, 0, 0, 0});
    file.loot.push_back({960, 0, 1, 0, 0});
    file.sprites[0].carried = {3, 970};
    file.buildings[0].ZhizuoID = 980;
    const FarmFileRead read = ReadFarmFile(WriteFarmFile(file, Rows()), Rows());
    ASSERT_EQ(read.reached, FarmRecord::kDone) << read.error;
    EXPECT_EQ(read.file.growers[1].mType, 1);
    EXPECT_EQ(read.file.animals.size(), 1u) << "the animal without a row is read and left out";
    EXPECT_EQ(read.file.loot.size(), 1u);
    EXPECT_EQ(read.file.sprites[0].carried, (std::vector<int>{3}));
    EXPECT_EQ(read.file.buildings[0].ZhizuoID, 0) << "a recipe without a row becomes none";
    EXPECT_EQ(read.file.buildings[0].ZhizuoNum, 3);
}

// The integers of the sample file, to be damaged one at a time.
std::vector<int> SampleInts() {
    const std::string bytes = WriteFarmFile(Sample(), Rows());
    // The copy needs a size that is a multiple of 4, which holds because the file consists of
    // 32-bit integers, and a little-endian host, because the file stores the low byte first.
    std::vector<int> ints(bytes.size() / 4);
    std::memcpy(ints.data(), bytes.data(), bytes.size());
    return ints;
}

std::string BytesOf(const std::vector<int>& ints) {
    BinaryWriter writer;
    for (int value : ints) writer.WriteInt(value);
    return writer.Bytes();
}

// Offsets, in integers, of fields of the sample file.
constexpr std::size_t kFirstBlock = 1;
constexpr std::size_t kHeroX = 4;
constexpr std::size_t kFirstSprite = 8;
// The sprite count is at 7. A sprite takes 5 integers plus what it carries, 5 + 2 from 8 and 5 + 0
// from 15, which puts the building count at 20.
constexpr std::size_t kBuildingCount = 20;
// The first building starts at 21 and, being a forge, takes 8 integers.
constexpr std::size_t kSecondBuilding = 29;
// Buildings of 8, 7, 8, 6 and 6 integers end at 55; the animal count, one animal of 7 integers and
// the grower count fill 56 to 64.
constexpr std::size_t kFirstGrower = 65;

TEST(FarmFile, ABadRecordIsLeftOutAndTheRecordsAfterItAreRead) {
    LogCapture log;
    // These checks fail first when Sample or the record layout changes and the offsets above no
    // longer fit.
    ASSERT_EQ(SampleInts()[kBuildingCount], 5);
    ASSERT_EQ(SampleInts()[kSecondBuilding], 24);
    ASSERT_EQ(SampleInts()[kFirstGrower], 2);
    struct Case {
        const char* what;
        std::size_t at;
        int value;
        std::size_t sprites, buildings, growers;
    };
    // The undamaged sizes are 2 sprites, 5 buildings and 2 growers, so each case loses exactly one
    // record.
    const Case cases[] = {
        {"a sprite id that is neither elf nor drone", kFirstSprite, 52, 1, 5, 2},
        {"a sprite far outside the map", kFirstSprite + 2, 1 << 21, 1, 5, 2},
        {"a lamp whose id has no row", kSecondBuilding, 901, 2, 4, 2},
        {"a building far outside the map", kSecondBuilding + 3, -987'787'584, 2, 4, 2},
        {"a grower whose id has no row", kFirstGrower, 902, 2, 5, 1},
        {"a grower far outside the map", kFirstGrower + 5, 1 << 30, 2, 5, 1},
    };
    for (const Case& c : cases) {
        std::vector<int> ints = SampleInts();
        ints[c.at] = c.value;
        const FarmFileRead read = ReadFarmFile(BytesOf(ints), Rows());
        EXPECT_EQ(read.reached, FarmRecord::kDone) << c.what << ": " << read.error;
        EXPECT_FALSE(read.Clean()) << c.what;
        EXPECT_EQ(read.file.sprites.size(), c.sprites) << c.what;
        EXPECT_EQ(read.file.buildings.size(), c.buildings) << c.what;
        EXPECT_EQ(read.file.growers.size(), c.growers) << c.what;
        // Loot comes last in the file, so finding it whole shows that the reader was back in step
        // after the bad record.
        EXPECT_EQ(read.file.loot.size(), 1u) << c.what;
    }
}

TEST(FarmFile, ATableThatLostABuildRowCostsOnlyTheBuildingsOfThatId) {
    LogCapture log;
    const std::string bytes = WriteFarmFile(Sample(), Rows());
    // A forge carries two more fields, a lamp one, a plain building none; the last one is followed by the animals.
    for (const int lost : {14, 24, 21}) {
        // The bytes were written with the whole table, so the reader now meets records whose
        // length the table can't tell.
        const FarmFileRead read = ReadFarmFile(bytes, Rows(lost));
        EXPECT_EQ(read.reached, FarmRecord::kDone) << lost << ": " << read.error;
        EXPECT_FALSE(read.Clean());
        std::size_t kept = 0;
        // The sample has two buildings of id 14, one of 24 and two of 21, so 3, 4 and 3 are kept.
        for (const auto& building : Sample().buildings) kept += building.id != lost;
        EXPECT_EQ(read.file.buildings.size(), kept) << lost;
        EXPECT_EQ(read.file.animals.size(), 1u) << lost;
        EXPECT_EQ(read.file.growers.size(), 2u) << lost;
        EXPECT_EQ(read.file.loot.size(), 1u) << lost;
    }
}

TEST(FarmFile, DamageThatHidesWhereRecordsEndStopsTheReadAndIsNeverClean) {
    LogCapture log;
    const auto read = [](std::size_t at, int value) {
        std::vector<int> ints = SampleInts();
        ints[at] = value;
        return ReadFarmFile(BytesOf(ints), Rows());
    };
    const FarmFileRead negative = read(kBuildingCount, -5);
    EXPECT_EQ(negative.reached, FarmRecord::kBuildings);
    EXPECT_EQ(negative.file.sprites.size(), 2u) << "what came before is kept";
    EXPECT_FALSE(negative.Clean());

    // The land blocks are told by their order even when their count is damaged.
    const FarmFileRead blocks = read(0, 2 - (1 << 30) - (1 << 30));
    // The damaged count is 2 - 2^31, subtracted in two steps because 2^31 does not fit an int. The
    // stored numbers run 809, 1919, 77, so the blocks end where they stop rising.
    EXPECT_EQ(blocks.reached, FarmRecord::kDone) << blocks.error;
    EXPECT_FALSE(blocks.Clean());
    EXPECT_EQ(blocks.file.blocks(19, 19), 1);
    EXPECT_EQ(blocks.file.MUID, 77);

    // 2020 would be row 20, column 20, while the grid ends at 19.
    const FarmFileRead block = read(kFirstBlock, 2020);
    EXPECT_EQ(block.reached, FarmRecord::kDone);
    EXPECT_EQ(block.file.blocks(19, 19), 1) << "the block outside the grid is left out, the next one read";
    EXPECT_FALSE(block.Clean());

    // One bad coordinate moves the avatar as a whole: HeroY was left at 53 and is replaced
    // together with HeroX.
    const FarmFileRead avatar = read(kHeroX, -2'000'000'000);
    EXPECT_EQ(avatar.file.HeroX, kLostTileX);
    EXPECT_EQ(avatar.file.HeroY, kLostTileY);
    EXPECT_FALSE(avatar.Clean());

    const FarmFileRead longer = ReadFarmFile(WriteFarmFile(Sample(), Rows()) + "tail", Rows());
    EXPECT_EQ(longer.reached, FarmRecord::kDone);
    EXPECT_FALSE(longer.Clean()) << "bytes after the last record";
    EXPECT_TRUE(ReadFarmFile(WriteFarmFile(Sample(), Rows()), Rows()).Clean());
}

}  // namespace
}  // namespace foothill
