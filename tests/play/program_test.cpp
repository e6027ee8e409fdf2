/*
 * Runs the built foothill and foothill-drive programs as child processes and judges them by exit
 * status and printed text alone. RunCommand hands a command line to the shell and returns both in
 * an Outcome. In these tests a program that lacks something it needs, or meets an unknown script
 * command, ends with 1, and an unknown flag ends with 2. Each test works in a temporary folder of
 * its own.
 */
#include <array>
#include <cstdio>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include "support/temporary_folder.h"

namespace foothill {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct Outcome {
    int status;
    std::string output;  // standard output and standard error together
};

// The programs are built beside the tests.
fs::path Program(const char* name) {
    // The link names the running test binary, so the programs are found whatever the working
    // directory is.
    return fs::read_symlink("/proc/self/exe").parent_path() / name;
}

Outcome RunCommand(const std::string& command) {
    std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string output;
    std::array<char, 4096> block;
    // fread returns 0 at the end of the output, which ends the loop. The last block is usually
    // short and has no terminating null, so the count is passed along.
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), pipe))
        output.append(block.data(), count);
    // pclose waits for the shell and returns a wait status, not the exit code: on Linux an exit
    // with 2 arrives as 512, and WEXITSTATUS turns it back into 2. A shell that did not exit
    // normally, or a failed pclose, gives -1, which no test expects.
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

TEST(ProgramTest, TheDriverWithoutItsAssetsSaysSoOnceAndFails) {
    const TemporaryFolder folder;
    fs::create_directories(folder / "bin");
    // The program is copied away from its build folder because it finds its assets when run from
    // there, as the tests below do.
    fs::copy_file(Program("foothill-drive"), folder / "bin/foothill-drive");

    const Outcome outcome = RunCommand(
        fmt::format("{} --data-dir {} < /dev/null", (folder / "bin/foothill-drive").string(), folder.Path().string()));

    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.output, HasSubstr("foothill-drive: the game's assets are not in"));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
}

TEST(ProgramTest, TheDriverGivesItsUsageForAnUnknownFlagAndReadsAScriptFile) {
    const Outcome unknown = RunCommand(Program("foothill-drive").string() + " --fast");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, HasSubstr("Usage: foothill-drive"));

    const TemporaryFolder folder;
    // The first command is valid and the second is not, so the output must show the first one's
    // answer as well as the error.
    std::ofstream(folder / "script.txt") << "stage\nfly\n";
    const Outcome scripted =
        RunCommand(fmt::format("{} --data-dir {} --seed 7 --clock 1700000000 {}", Program("foothill-drive").string(),
                               folder.Path().string(), (folder / "script.txt").string()));
    EXPECT_EQ(scripted.status, 1) << scripted.output;
    EXPECT_THAT(scripted.output, HasSubstr("WidgetGallery\n"));
    EXPECT_THAT(scripted.output, HasSubstr("there is no command \"fly\""));
}

TEST(ProgramTest, TheSameSeedClockAndInputGiveTheSamePicture) {
    const TemporaryFolder folder;
    std::ofstream(folder / "script.txt") << "frames 3\ndrag 300 500 120 500\ntap 600 880\nframes 20\nshot "
                                         << (folder / "shot.png").string() << "\n";
    std::vector<std::string> shots;
    for (const char* run : {"first", "second"}) {
        // Each run gets an empty data folder, so the second cannot pick up what the first saved.
        fs::create_directories(folder / run);
        const Outcome outcome = RunCommand(fmt::format("{} --data-dir {} --seed 3 --clock 1760000000 {}",
                                                       Program("foothill-drive").string(), (folder / run).string(),
                                                       (folder / "script.txt").string()));
        EXPECT_EQ(outcome.status, 0) << outcome.output;
        // Both runs write to the same shot.png, so the picture has to be read before the next run
        // replaces it.
        std::ifstream shot(folder / "shot.png", std::ios::binary);
        shots.emplace_back(std::istreambuf_iterator<char>(shot), std::istreambuf_iterator<char>());
    }
    // Without a least size, two missing or empty pictures would compare as equal.
    EXPECT_GT(shots[0].size(), 1000u);
    EXPECT_EQ(shots[0], shots[1]);
}

TEST(ProgramTest, TheGameSaysWhatItLacksBeforeItOpensAWindow) {
    const TemporaryFolder folder;
    fs::create_directories(folder / "bin");
    fs::copy_file(Program("foothill"), folder / "bin/foothill");
    const Outcome homeless =
        RunCommand(fmt::format("{} --data-dir {}", (folder / "bin/foothill").string(), folder.Path().string()));
    EXPECT_EQ(homeless.status, 1);
    EXPECT_THAT(homeless.output, HasSubstr("foothill: the game's assets are not in"));

    // A configuration that names no font folders hides the installed fonts, and the variable is
    // set for this one command only. The program runs from its build folder this time, so it gets
    // past the check for assets and reaches the one for the font.
    std::ofstream(folder / "fonts.conf") << "<?xml version=\"1.0\"?><fontconfig></fontconfig>\n";
    const Outcome fontless =
        RunCommand(fmt::format("FONTCONFIG_FILE={} {} --data-dir {}", (folder / "fonts.conf").string(),
                               Program("foothill").string(), folder.Path().string()));
    EXPECT_EQ(fontless.status, 1);
    // The whole output is compared, so any further line of warning fails the test.
    EXPECT_EQ(fontless.output,
              "foothill: the font \"Noto Sans CJK SC\" is not installed (it comes with fonts-noto-cjk)\n");

    const Outcome unknown = RunCommand(Program("foothill").string() + " --fullscreen");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.output, HasSubstr("Usage: foothill"));
}

}  // namespace
}  // namespace foothill
