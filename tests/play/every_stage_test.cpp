// Every prepared scene of the driver opens, runs and draws without a failure, and its screens find every node they
// look up: each is its own test, so that a stage that breaks names itself.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/stages.h"
#include "support/play_test.h"
#include "ui/framework/ui_logic_base.h"
#include "ui/framework/ui_logic_manager.h"

namespace foothill {
namespace {

class EveryStageTest : public PlayTest, public testing::WithParamInterface<std::string> {};

// The paths missed after the first `before` were noted; one missed again is noted only the first time.
std::string MissedSince(std::size_t before) {
    const std::vector<std::string>& paths = UILogicBase::Missed().paths;
    return fmt::format("{}", fmt::join(paths.begin() + static_cast<std::ptrdiff_t>(std::min(before, paths.size())),
                                       paths.end(), ", "));
}

TEST_P(EveryStageTest, OpensRunsAndDraws) {
    const std::filesystem::path shot = data / "shot.png";
    const int missed_before = UILogicBase::Missed().count;
    const std::size_t paths_before = UILogicBase::Missed().paths.size();
    const std::string printed = Script(fmt::format("stage {}\nframes 30\nshot {}\n", GetParam(), shot.string()));
    EXPECT_EQ(status, 0) << printed;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "the picture is empty";
    EXPECT_EQ(UILogicBase::Missed().count, missed_before) << "looked up and not found: " << MissedSince(paths_before);
}

// A registered screen is one the game can open by its name, so each has a stage of that name to be seen and checked.
TEST(EveryScreenTest, HasAStage) {
    const std::map<std::string, std::string> named_otherwise = {{"BattleUI", "battle"}};
    for (int id = 0; id < static_cast<int>(EUILogicType::Max); ++id) {
        const auto type = static_cast<EUILogicType>(id);
        if (!UILogicManager::IsRegistered(type)) continue;
        const std::string name = UILogicManager::GetUIName(type);
        const auto other = named_otherwise.find(name);
        EXPECT_NE(FindStage(other == named_otherwise.end() ? name : other->second), nullptr) << name;
    }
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
