#include <filesystem>
#include <map>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "support/play_test.h"
#include "support/run_program.h"

namespace foothill {
namespace {

namespace fs = std::filesystem;

// Every entry under the folder with its bytes and its time of change.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const auto changed = entry.last_write_time().time_since_epoch().count();
        const std::string bytes = entry.is_regular_file() ? ReadWholeFile(entry.path()) : "";
        contents[fs::relative(entry.path(), folder).string()] = std::to_string(changed) + " " + bytes;
    }
    return contents;
}

class DataFolderLockTest : public PlayTest, public testing::WithParamInterface<const char*> {};

// This process plays on the folder; a second copy of the game or of the driver leaves at once, says why, and touches
// nothing there.
TEST_P(DataFolderLockTest, ASecondCopyOnTheFolderSaysItIsInUseAndLeavesItAlone) {
    Script("frames 60\n");
    GameData::Instance().Save();
    const auto before = Contents(data.Path());
    ASSERT_FALSE(before.empty());

    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / GetParam();
    const ProgramOutcome second =
        RunProgram(fmt::format("{} --data-dir {} </dev/null 2>&1", program.string(), data.Path().string()));

    EXPECT_EQ(second.status, 1) << second.output;
    EXPECT_THAT(second.output, testing::HasSubstr("in use")) << second.output;
    EXPECT_EQ(Contents(data.Path()), before);
    EXPECT_EQ(status, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, DataFolderLockTest, testing::Values("foothill", "foothill-drive"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string name = info.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace foothill
