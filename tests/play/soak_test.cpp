// Short runs of the checks that the player's town is never lost; foothill-soak runs the long ones.
#include "drive/soak/soak.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "support/temporary_folder.h"

namespace foothill {
namespace {

// Takes the faults that each kind of figures carries, one to a line, for the message of a failed
// check.
std::string Listed(const soak::Faults& found) {
    return fmt::format("{}", fmt::join(found.faults, "\n"));
}

class SoakTest : public testing::Test {
protected:
    // The members below are initialised before this body runs, so the path is ready to be created.
    SoakTest() { std::filesystem::create_directories(data); }

    TemporaryFolder folder;
    // Built from the folder above, so it must stay declared after it.
    const std::filesystem::path data = folder / "data";
};

TEST_F(SoakTest, EveryStartAfterAKillWhileSavingFindsTheWholeTown) {
    const soak::KillFigures figures = soak::KillWhileSaving({.folder = data, .kills = 12, .seed = 5});
    EXPECT_TRUE(figures.Passed()) << Listed(figures);
    // One whole start more than the 12 kills.
    EXPECT_EQ(figures.whole_starts, 13);
    // With fewer saves than kills, some kills could not have had a save of their own to interrupt.
    EXPECT_GE(figures.saves, figures.kills);
}

TEST_F(SoakTest, AReadOnlyOrFullDataFolderLeavesTheOldFilesWholeAndTheGamePlaysOn) {
    for (const auto closure : {soak::Closure::kReadOnly, soak::Closure::kFull}) {
        // Each closure gets a folder of its own, named by its number, so that one run's closed
        // folder is not handed to the next.
        const soak::ClosedFigures figures = soak::PlayInClosedFolder(
            {.folder = data / std::to_string(static_cast<int>(closure)), .closure = closure, .frames = 900});
        EXPECT_TRUE(figures.Passed()) << Listed(figures);
        EXPECT_GE(figures.frames, 900);
        // More than one logged failure shows that the game went on trying to save after the first
        // was refused.
        EXPECT_GT(figures.failures_logged, 1);
    }
}

// One damaged file of each mutation for each kind; the long form runs thousands.
TEST_F(SoakTest, DamagedFilesOfEveryKindNeitherCrashNorHangAndTheirBytesAreKept) {
    constexpr int kVariants = 8;
    // Each run is the soak program of its own, so that what this process holds is not counted in its memory.
    const std::filesystem::path program =
        std::filesystem::read_symlink("/proc/self/exe").parent_path() / "foothill-soak";
    const soak::DamageFigures figures = soak::DamageFiles({.folder = data, .variants = kVariants, .program = program});
    EXPECT_TRUE(figures.Passed()) << Listed(figures);
    // A kind that was skipped would otherwise go unnoticed, since the loop only sees the kinds
    // that were run.
    ASSERT_EQ(figures.kinds.size(), soak::DamageKinds().size());
    for (const soak::KindFigures& kind : figures.kinds) {
        EXPECT_EQ(kind.variants, kVariants) << kind.kind;
        // Passing is not enough: if every damaged file of a kind were accepted as good, the run
        // would have tested nothing.
        EXPECT_GT(kind.refused, 0) << kind.kind << ": no damage was noticed";
        EXPECT_EQ(kind.overwritten_without_copy, 0) << kind.kind;
    }
}

TEST_F(SoakTest, AMonkeyCatchesNoExceptionAndClosingItsWindowsLeadsBackToTheHud) {
    for (const std::uint32_t seed : {1u, 2u}) {
        // The folder is named after the seed, so the second monkey does not start from the town
        // that the first one left.
        const soak::MonkeyFigures figures =
            soak::RunMonkey({.folder = data / std::to_string(seed), .seed = seed, .frames = 3000});
        EXPECT_TRUE(figures.Passed()) << "seed " << seed << ":\n" << Listed(figures);
        EXPECT_GE(figures.frames, 3000);
        // These lower bounds make sure the monkey really tapped and closed windows; an idle run
        // would catch no exception either.
        EXPECT_GT(figures.taps, 100);
        EXPECT_GT(figures.closings, 3);
    }
}

TEST_F(SoakTest, TwoRunsOfOneSeedAndInputWriteTheSameBytes) {
    const soak::SameBytesFigures figures = soak::CompareTwoRuns({.folder = data, .seed = 4, .frames = 1500});
    EXPECT_TRUE(figures.Passed()) << Listed(figures);
    // Two runs that wrote nothing would also agree, so a least number of files is required.
    EXPECT_GE(figures.files, 3) << "the player, the town and the preferences";
}

}  // namespace
}  // namespace foothill
