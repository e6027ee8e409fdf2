/*
 * Checks how save files are written, read and kept, and the byte order of the values in them. A
 * replacement goes through a temporary file beside the target, so the tests block that temporary,
 * race two processes and count folder entries to show that a target is either old or new and that
 * nothing is left over. Further tests cover clearing old temporaries, refusing odd files and
 * keeping damaged copies.
 */
#include "engine/base/files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/binary.h"
#include "engine/base/fresh_start.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

TEST(FilesTest, ReplacingAFileLeavesTheNewContentAndNoTemporaryFile) {
    const TemporaryFolder folder;
    const auto file = folder / "save.dat";

    ReplaceWholeFile(file, "first");
    // The length is given because the text contains a zero byte, at which a plain C string would
    // end after two characters.
    ReplaceWholeFile(file, std::string("se\0cond", 7));

    EXPECT_EQ(ReadWholeFile(file), std::string("se\0cond", 7));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(FilesTest, AFailedReplacementThrowsAndLeavesTheOldFile) {
    const TemporaryFolder folder;
    const auto file = folder / "save.dat";
    ReplaceWholeFile(file, "old");
    // A folder standing where the temporary belongs makes writing it fail, before the target is
    // touched.
    std::filesystem::create_directory(TemporaryFor(file));

    EXPECT_THROW(ReplaceWholeFile(file, "new"), std::system_error);
    EXPECT_EQ(ReadWholeFile(file), "old");
    EXPECT_THROW(ReplaceWholeFile(folder / "missing/save.dat", "new"), std::system_error);
    EXPECT_THROW(ReadWholeFile(folder / "missing.dat"), std::system_error);
}

// Counts what lies directly in the folder, subfolders included as one entry each, so a forgotten
// temporary shows up as one too many.
int Entries(const TemporaryFolder& folder) {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder.Path()), {}));
}

// Either of the pair failing leaves both old files and no temporary: blocked by a folder where its temporary goes, or
// held.
TEST(FilesTest, FilesReplacedTogetherAreAllReplacedOrNone) {
    const TemporaryFolder folder;
    const auto player = folder / "player";
    const auto town = folder / "town";
    const NewFile first[] = {{player, "player 1"}, {town, "town 1"}};
    ReplaceWholeFiles(first);
    EXPECT_EQ(ReadWholeFile(player), "player 1");
    EXPECT_EQ(ReadWholeFile(town), "town 1");
    EXPECT_EQ(Entries(folder), 2);

    const NewFile second[] = {{player, "player 2"}, {town, "town 2"}};
    // Just the second file of the pair is blocked, so an implementation that finished the player
    // before starting the town would leave player 2 behind.
    std::filesystem::create_directory(TemporaryFor(town));
    EXPECT_THROW(ReplaceWholeFiles(second), std::system_error);
    // Removed before the hold, so that the next failure has the hold as its one cause.
    std::filesystem::remove(TemporaryFor(town));
    HoldFile(town);
    EXPECT_THROW(ReplaceWholeFiles(second), std::system_error);
    StartAfresh();

    EXPECT_EQ(ReadWholeFile(player), "player 1");
    EXPECT_EQ(ReadWholeFile(town), "town 1");
    EXPECT_EQ(Entries(folder), 2);
}

// Two processes replacing one file at once each write a temporary of their own, so that neither renames the other's
// half-written one or finds its own gone.
TEST(FilesTest, TwoProcessesReplacingOneFileNeverFail) {
    const TemporaryFolder folder;
    const auto file = folder / "save.dat";
    constexpr int kReplacements = 150;
    // The two contents differ in both letter and length, so a file mixed from both writers would
    // equal neither.
    const std::string parents(4000, 'p');
    const std::string childs(6000, 'c');
    // Counts failures instead of expecting none in place, because the child process can report
    // back only through its exit status.
    const auto replace = [&file](const std::string& bytes) {
        int failures = 0;
        for (int i = 0; i < kReplacements; ++i) {
            try {
                ReplaceWholeFile(file, bytes);
            } catch (const std::system_error&) {
                ++failures;
            }
        }
        return failures;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit skips destructors and exit handlers, so the child neither cleans up the folder the
    // parent is still using nor goes on with the test run.
    if (child == 0) ::_exit(replace(childs) == 0 ? 0 : 1);
    EXPECT_EQ(replace(parents), 0);
    int status = 0;
    // Waiting first means that no writer is left when the file is read and the entries are
    // counted.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other process failed to replace the file";
    const std::string last = ReadWholeFile(file);
    EXPECT_TRUE(last == parents || last == childs);
    EXPECT_EQ(Entries(folder), 1);
}

TEST(FilesTest, OnlyTemporariesThatStoppedWritersLeftAreRemoved) {
    const TemporaryFolder folder;
    std::filesystem::create_directories(folder / "android/deeper");
    // Both names have the shape that is removed: a name, a dot, digits, then .tmp, either in the
    // folder itself or one level below.
    const std::vector<std::string> left = {"farm5_.4242.tmp", "android/gamedata5_.7.tmp"};
    // Each name misses the shape in one way: no number, a letter among the digits, nothing before
    // the number, more after .tmp, no ending at all, or lying two levels down.
    const std::vector<std::string> kept = {
        "notes.tmp",           "farm5_.tmp",         "farm5_.12a.tmp",        ".1.tmp",
        "farm5_.4242.tmp.bad", "android/gamedata5_", "android/deeper/x.9.tmp"};
    for (const auto& name : left) ReplaceWholeFile(folder / name, "half");
    for (const auto& name : kept) ReplaceWholeFile(folder / name, "mine");
    // A folder whose name fits must stay too.
    std::filesystem::create_directory(folder / "pieces.5.tmp");

    RemoveLeftTemporaries(folder.Path());

    for (const auto& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "pieces.5.tmp"));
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

    EXPECT_EQ(ReadRegularFile(folder / "save.dat", kLargest), "town");
    for (const char* name : {"big.dat", "pipe.dat", "folder.dat", "zero.dat", "missing.dat"}) {
        SCOPED_TRACE(name);
        try {
            ReadRegularFile(folder / name, kLargest);
            // Reached if the read did not throw; without it, a file wrongly accepted would go
            // unnoticed.
            ADD_FAILURE() << "read";
        } catch (const std::system_error& failure) {
            // A caller can tell a file that is absent from one that is present but refused: just
            // missing.dat counts as missing.
            EXPECT_EQ(IsMissingFile(failure), std::string(name) == "missing.dat");
        }
    }
}

// The first copy is named .bad and later ones .bad.2 to .bad.5. With v1 to v5 kept, v6 pushes out
// v1 and the rest move down one name, so .bad becomes v2, .bad.4 becomes v5 and v6 takes .bad.5.
TEST(FilesTest, EachDistinctDamagedVersionIsKeptUpToTheBoundOldestDroppedFirst) {
    const TemporaryFolder folder;
    const auto file = folder / "town";
    const auto copy = [&](const char* suffix) { return ReadRegularFile(folder / (std::string("town") + suffix)); };

    EXPECT_EQ(KeepDamagedCopy(file, "v1"), folder / "town.bad");
    EXPECT_EQ(KeepDamagedCopy(file, "v2"), folder / "town.bad.2");
    EXPECT_EQ(KeepDamagedCopy(file, "v1"), folder / "town.bad") << "an identical version is not copied twice";
    // v3 to v5 fill the remaining three names, so the next new version is the first to go over the
    // bound.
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
    // 0x01020304 becomes 04 03 02 01, -2 becomes FE FF FF FF, and the bool takes a single byte:
    // nine in all.
    EXPECT_EQ(writer.Bytes(), std::string("\x04\x03\x02\x01\xfe\xff\xff\xff\x01", 9));

    BinaryReader reader(writer.Bytes());
    EXPECT_EQ(reader.ReadInt(), 0x01020304);
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_TRUE(reader.ReadBool());
    // The nine bytes are used up by now, so even one more byte is too many.
    EXPECT_THROW(reader.ReadBool(), EndOfFile);

    // Three bytes are not enough for a four-byte integer, which must throw and not return a
    // partial value.
    BinaryReader short_read(std::string("\x01\x02\x03", 3));
    EXPECT_THROW(short_read.ReadInt(), EndOfFile);
}

}  // namespace
}  // namespace foothill
