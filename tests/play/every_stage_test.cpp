// Every prepared scene of the driver opens, runs and draws without a failure, and its screens, its scene and its models
// have every node that the game looks up in them: each is its own test, so that a stage that breaks names itself.
#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string_view>
#include <vector>

#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "drive/inspect.h"
#include "drive/stages.h"
#include "support/play_test.h"
#include "support/temporary_folder.h"
#include "ui/framework/ui_logic_manager.h"
#include "widgets/touch.h"

namespace foothill {
namespace {

class EveryStageTest : public PlayTest, public testing::WithParamInterface<std::string> {};

TEST_P(EveryStageTest, OpensRunsAndDraws) {
    const std::filesystem::path shot = data / "shot.png";
    const MissedLookupWatch missed;
    const std::string printed = Script(fmt::format("stage {}\nframes 30\nshot {}\n", GetParam(), shot.string()));
    EXPECT_EQ(status, 0) << printed;
    EXPECT_GT(std::filesystem::file_size(shot), 1000u) << "the picture is empty";
    EXPECT_EQ(missed.Count(), 0) << "looked up and not found: " << missed.Paths();
}

// One driver through every stage in turn, as a person looking at them all would: a stage sets up the same scene
// whatever ran before it, so what its game looks up is there even after a stage that left the game's wiring in.
TEST(AllStagesTest, FindWhatTheyLookUpOneAfterAnother) {
    TemporaryFolder data;
    Driver driver({.data_folder = data.Path()});
    for (const std::string& stage : StageNames()) {
        const MissedLookupWatch missed;
        std::istringstream script(fmt::format("stage {}\nframes 30\n", stage));
        std::ostringstream out;
        EXPECT_EQ(driver.RunScript(script, out), 0) << stage << ": " << out.str();
        EXPECT_EQ(missed.Count(), 0) << stage << " looked up and did not find: " << missed.Paths();
    }
}

// A screen's stage is named as the screen, or as the screen and a dash and what it shows of it, but for these.
const std::map<std::string, std::string, std::less<>> kScreensOfStages = {{"battle", "BattleUI"}};

std::string ScreenOf(std::string_view stage) {
    const auto other = kScreensOfStages.find(stage);
    return std::string(other == kScreensOfStages.end() ? stage.substr(0, stage.find('-')) : other->second);
}

// A registered screen is one the game can open by its name, so each has a stage of its own to be seen and checked.
TEST(EveryScreenTest, HasAStage) {
    std::set<std::string> staged;
    for (const std::string& stage : StageNames()) staged.insert(ScreenOf(stage));
    for (int id = 0; id < static_cast<int>(EUILogicType::Max); ++id) {
        const auto type = static_cast<EUILogicType>(id);
        if (!UILogicManager::IsRegistered(type)) continue;
        EXPECT_TRUE(staged.contains(UILogicManager::GetUIName(type))) << UILogicManager::GetUIName(type);
    }
}

// A stage set up in a fresh game, and the panel of the screen it shows; none for a stage of the town or a mine.
struct Staged {
    explicit Staged(const std::string& stage) {
        printed = Script(fmt::format("stage {}\nframes 2\n", stage));
        for (const Ref<Node>& open : OpenPanels()) {
            if (open->Name() == ScreenOf(stage)) panel = open;
        }
    }

    std::string Script(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        status = driver.RunScript(script, out);
        return out.str();
    }

    // What a player could tap on the panel: every shown touch area, in the order of the tree.
    std::vector<Ref<Touch>> Taps() const {
        std::vector<Ref<Touch>> taps;
        if (!panel) return taps;
        for (const Ref<Touch>& touch : panel->GetAllBelow<Touch>()) {
            if (touch->Owner().IsActiveInTree()) taps.push_back(touch);
        }
        return taps;
    }

    TemporaryFolder data;
    Driver driver{{.data_folder = data.Path()}};
    int status = -1;
    std::string printed;
    Ref<Node> panel;
};

// Taps each button of the screen in front once, each in a fresh game on the stage, so that what its click handlers
// look up is checked as well as what the screen looks up when it opens.
TEST_P(EveryStageTest, ItsTapsFindWhatTheyLookUp) {
    std::size_t count = 0;
    for (std::size_t index = 0; index == 0 || index < count; ++index) {
        Staged staged(GetParam());
        ASSERT_EQ(staged.status, 0) << staged.printed;
        const std::vector<Ref<Touch>> taps = staged.Taps();
        if (index == 0) count = taps.size();
        ASSERT_EQ(taps.size(), count) << "the stage does not show the same buttons each time";
        if (count == 0) break;

        Node& button = taps[index]->Owner();
        const std::string path = button.Path();
        const MissedLookupWatch missed;
        Guarded(path, [&] { taps[index]->TryClick(button.WorldPosition()); });
        const std::string printed = staged.Script("frames 3\n");
        EXPECT_EQ(staged.status, 0) << "after a tap on " << path << "\n" << printed;
        EXPECT_EQ(missed.Count(), 0) << "a tap on " << path << " looked up and did not find: " << missed.Paths();
    }
}

// A town's stage shows the town itself, however many stages ran before it in the same game: no screen opened while
// the town was filled, such as a shrine's new-resident reveal, is left over it.
TEST(TownStageTest, ShowsTheTownWithNoScreenOverIt) {
    for (const std::string stage : {"big-town", "quarter-town"}) {
        Staged staged("MainUI");
        const std::string printed = staged.Script(fmt::format("stage {0}\nframes 30\nstage {0}\nframes 30\n", stage));
        ASSERT_EQ(staged.status, 0) << printed;
        std::vector<std::string> screens;
        for (const Ref<Node>& open : OpenPanels()) {
            if (open->Name().ends_with("UI")) screens.push_back(open->Name());
        }
        EXPECT_TRUE(screens.empty()) << stage << " is under " << fmt::format("{}", fmt::join(screens, ", "));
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
