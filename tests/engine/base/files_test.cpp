#include "engine/base/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/base/binary.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

TEST(FilesTest, ReplacingAFileLeavesTheNewContentAndNoTemporaryFile) {
    const TemporaryFolder folder;
    const auto file = folder / "save.dat";

    ReplaceWholeFile(file, "first");
    ReplaceWholeFile(file, std::string("se\0cond", 7));

    EXPECT_EQ(ReadWholeFile(file), std::string("se\0cond", 7));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesTest, AFailedReplacementThrowsAndLeavesTheOldFile) {
    const TemporaryFolder folder;
    const auto file = folder / "save.dat";
    ReplaceWholeFile(file, "old");
    std::filesystem::create_directory(folder / "save.dat.tmp");

    EXPECT_THROW(ReplaceWholeFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_THROW(ReplaceWholeFile(folder / "missing/save.dat", "new"), std::system_error);
    EXPECT_THROW(ReadWholeFile(folder / "missing.dat"), std::system_error);
}

// Each of these would block the start, fill the memory or be read as a town; none is absent.
TEST(FilesTest, APlayerFileIsReadOnlyWhenItIsARegularFileOfASaneSize) {
    const TemporaryFolder folder;
    ReplaceWholeFile(folder / "save.dat", "town");
    ReplaceWholeFile(folder / "big.dat", std::string(101, 'x'));
    ASSERT_EQ(::mkfifo((folder / "pipe.dat").c_str(), 0644), 0);
    std::filesystem::create_directory(folder / "folder.dat");
    std::filesystem::create_symlink("/dev/zero", folder / "zero.dat");
    constexpr std::uintmax_t kLargest = 100;

    EXPECT_EQ(ReadPlayerFile(folder / "save.dat", kLargest), "town");
    for (const char* name : {"big.dat", "pipe.dat", "folder.dat", "zero.dat", "missing.dat"}) {
        SCOPED_TRACE(name);
        try {
            ReadPlayerFile(folder / name, kLargest);
            ADD_FAILURE() << "read";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(IsMissingFile(failure), std::string(name) == "missing.dat");
        }
    }
}

TEST(FilesTest, EachDistinctDamagedVersionIsKeptUpToTheBoundOldestDroppedFirst) {
    const TemporaryFolder folder;
    const auto file = folder / "town";
    const auto copy = [&](const char* suffix) { return ReadPlayerFile(folder / (std::string("town") + suffix)); };

    EXPECT_EQ(KeepDamagedCopy(file, "v1"), folder / "town.bad");
    EXPECT_EQ(KeepDamagedCopy(file, "v2"), folder / "town.bad.2");
    EXPECT_EQ(KeepDamagedCopy(file, "v1"), folder / "town.bad") << "an identical version is not copied twice";
    for (const char* version : {"v3", "v4", "v5"}) KeepDamagedCopy(file, version);
    EXPECT_EQ(copy(".bad.5"), "v5");
    EXPECT_EQ(KeepDamagedCopy(file, "v6"), folder / "town.bad.5");

    EXPECT_EQ(copy(".bad"), "v2");
    EXPECT_EQ(copy(".bad.4"), "v5");
    EXPECT_EQ(copy(".bad.5"), "v6");
    EXPECT_FALSE(std::filesystem::exists(folder / "town.bad.6"));
}

TEST(BinaryTest, IntegersAreLittleEndianAndReadingPastTheEndThrows) {
    BinaryWriter writer;
    writer.WriteInt(0x01020304);
    writer.WriteInt(-2);
    writer.WriteBool(true);
    EXPECT_EQ(writer.Bytes(), std::string("\x04\x03\x02\x01\xfe\xff\xff\xff\x01", 9));

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt(), 0x01020304);
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_TRUE(reader.ReadBool());
    EXPECT_THROW(reader.ReadBool(), EndOfFile);

    BinaryReader short_read(std::string("\x01\x02\x03", 3));
    EXPECT_THROW(short_read.ReadInt(), EndOfFile);
}

}  // namespace
}  // namespace foothill
