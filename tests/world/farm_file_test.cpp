#include "world/town/farm_file.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"

namespace foothill {
namespace {

// Build 14 is a forge, 24 a lamp, 9 anything else; ids 900 and up have no rows.
FarmFileRows Rows() {
    return {
        .buildType = [](int id) -> std::optional<int> {
            if (id >= 900) return std::nullopt;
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
    file.blocks(8, 9) = 1;
    file.blocks(19, 19) = 1;
    file.MUID = 77;
    file.HeroX = 69;
    file.HeroY = 53;
    file.LastTime = 123456;
    file.sprites = {{50, 21, 65, 44, {1, 2}}, {51, 22, 66, 45, {}}};
    file.buildings = {
        {14, 30, 60, 50, 2, 1, 7, 3, 0}, {24, 31, 61, 50, 2, 1, 0, 0, 9}, {21, 32, 65, 44, 3, 2, 0, 0, 0}};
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
            EXPECT_EQ(read.file.buildings.size(), 3u) << length;
        }
    }
    EXPECT_EQ(ReadFarmFile(bytes.substr(0, 9), Rows()).reached, FarmRecord::kBlocks);
    EXPECT_EQ(ReadFarmFile(bytes.substr(0, 12), Rows()).reached, FarmRecord::kMuid);
}

TEST(FarmFile, NoiseNeverThrowsAndReservesNothingFromAStoredCount) {
    std::uint32_t seed = 12345;
    for (int run = 0; run < 200; ++run) {
        std::string noise;
        for (int i = 0; i < 64 + run; ++i) {
            seed = seed * 1664525u + 1013904223u;
            noise.push_back(static_cast<char>(seed >> 24));
        }
        EXPECT_NO_THROW(ReadFarmFile(noise, Rows()));
    }
    BinaryWriter huge;
    huge.WriteInt(0x7fffffff);
    EXPECT_EQ(ReadFarmFile(huge.Bytes(), Rows()).reached, FarmRecord::kBlocks);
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

TEST(FarmFile, NegativeCountsReadNoneAndImpossibleIdsStopTheRead) {
    LogCapture log;
    BinaryWriter writer;
    for (int value : {-4, 20, 69, 53, 0, -1, -9, -2, -1, -3}) writer.WriteInt(value);
    const FarmFileRead read = ReadFarmFile(writer.Bytes(), Rows());
    EXPECT_EQ(read.reached, FarmRecord::kDone) << read.error;
    EXPECT_EQ(read.file.MUID, 20);
    EXPECT_TRUE(log.Contains("-9 buildings, read as none"));

    const auto failsAt = [](std::vector<int> values) {
        BinaryWriter bad;
        for (int value : values) bad.WriteInt(value);
        return ReadFarmFile(bad.Bytes(), Rows()).reached;
    };
    EXPECT_EQ(failsAt({1, 2020}), FarmRecord::kBlocks) << "column 20 lies outside the grid";
    EXPECT_EQ(failsAt({1, -5}), FarmRecord::kBlocks);
    EXPECT_EQ(failsAt({0, 20, 69, 53, 0, 1, 52}), FarmRecord::kSprites) << "no such sprite";
    EXPECT_EQ(failsAt({0, 20, 69, 53, 0, 0, 1, 901, 21, 1, 1, 2, 1}), FarmRecord::kBuildings) << "no build row";
    // Its pixel position, 64 times the tile, would not fit an int.
    EXPECT_EQ(failsAt({0, 20, 69, 53, 0, 0, 1, 21, 30, 987'787'584, 50, 1, 1}), FarmRecord::kBuildings);
    EXPECT_EQ(failsAt({0, 20, 69, 53, 0, 1, 50, 21, 65, -40'000'000, 0}), FarmRecord::kSprites);
}

}  // namespace
}  // namespace foothill
