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
