/*
 * Runs the game's entry point inside the test process and checks its exit status, its output and
 * its errors. Each test hands GameMain a maker of platforms that throws or gives a headless
 * window, so no display is needed. Together they cover the flags that end before a window opens, a
 * window that cannot be opened, and a full start that closes at once.
 */
#include "app/game_main.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/headless_platform.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

using testing::HasSubstr;

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

// The program name goes in front because GameMain takes its arguments as main does. Both captures
// are ended after the run, or the next test could not start its own.
Outcome RunGame(std::vector<const char*> arguments, const PlatformMaker& make_platform) {
    arguments.insert(arguments.begin(), "foothill");
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = GameMain(static_cast<int>(arguments.size()), arguments.data(), make_platform);
    std::string out = testing::internal::GetCapturedStdout();
    return {status, std::move(out), testing::internal::GetCapturedStderr()};
}

// A window that closes at once.
std::unique_ptr<Platform> ClosingWindow(const PlatformFolders& folders) {
    auto platform = std::make_unique<HeadlessPlatform>(HeadlessOptions{folders.data, folders.assets});
    // The quit event is queued before the game has the platform, so the run ends without anyone
    // closing a window.
    platform->Post({PlatformEvent::Kind::kQuit});
    return platform;
}

TEST(GameMainTest, HelpVersionAndAnUnknownFlagNeedNoWindow) {
    // Throws if it is called at all, so a flag that went on to open a window would not give the
    // status expected below.
    const auto never = [](const PlatformFolders&) -> std::unique_ptr<Platform> {
        throw std::logic_error("no window was wanted");
    };

    const Outcome help = RunGame({"--help"}, never);
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("--data-dir"));

    const Outcome version = RunGame({"--version"}, never);
    EXPECT_EQ(version.status, 0);
    EXPECT_THAT(version.out, HasSubstr("foothill 1."));

    const Outcome unknown = RunGame({"--fullscreen"}, never);
    EXPECT_EQ(unknown.status, 2);
    EXPECT_THAT(unknown.err, HasSubstr("--fullscreen"));
    EXPECT_THAT(unknown.err, HasSubstr("Usage:"));
}

TEST(GameMainTest, NoDisplayGivesOneClearMessage) {
    const TemporaryFolder data;
    const Outcome outcome =
        RunGame({"--data-dir", data.Path().c_str()}, [](const PlatformFolders&) -> std::unique_ptr<Platform> {
            throw std::runtime_error("there is no display to open a window on");
        });
    EXPECT_EQ(outcome.status, 1);
    // The whole error text is compared, so a second line or a usage text would fail the test.
    EXPECT_EQ(outcome.err, "foothill: there is no display to open a window on\n");
}

TEST(GameMainTest, TheGameRunsInTheGivenDataFolderUntilTheWindowCloses) {
    const TemporaryFolder data;
    PlatformFolders seen;
    // Both counters are shared by the whole process and may already be above zero from earlier
    // tests, so the test compares them before and after the run.
    const int missing = Assets::MissingCount();
    const int caught = Log::ExceptionCount();
    const Outcome outcome = RunGame({"--data-dir", data.Path().c_str()}, [&](const PlatformFolders& folders) {
        // Notes the folders GameMain worked out, to check afterwards that the flag's folder
        // arrived and that the assets folder is a real one.
        seen = folders;
        return ClosingWindow(folders);
    });
    EXPECT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(seen.data, data.Path());
    EXPECT_TRUE(std::filesystem::exists(seen.assets / "BuildResData"));
    EXPECT_EQ(Assets::MissingCount(), missing) << "the first screen and all it shows were found";
    EXPECT_EQ(Log::ExceptionCount(), caught);
}

}  // namespace
}  // namespace foothill
