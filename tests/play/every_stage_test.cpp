// Every prepared scene of the driver opens, runs and draws without a failure: each is its own test, so that a stage
// that breaks names itself.
#include <algorithm>
#include <filesystem>

#include <gtest/gtest.h>

#include "drive/stages.h"
#include "support/play_test.h"

namespace foothill {
namespace {

class EveryStageTest : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryStageTest, OpensRunsAndDraws) {
    const std::filesystem::path shot = data / "shot.png";
    const std::string printed = Script(fmt::format("stage {}\nframes 30\nshot {}\n", GetParam(), shot.string()));
    EXPECT_EQ(status, 0) << printed;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "the picture is empty";
}

// Stage names carry dashes, which test names may not.
std::string TestName(const testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    std::ranges::replace(name, '-', '_');
    return name;
}

INSTANTIATE_TEST_SUITE_P(Stages, EveryStageTest, testing::ValuesIn(StageNames()), TestName);

}  // namespace
}  // namespace foothill
