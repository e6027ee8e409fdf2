#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "data/tables/item_records.h"
#include "engine/platform/clock.h"
#include "screens/town/farm_back_ui.h"
#include "support/play_test.h"
#include "support/run_program.h"
#include "units/town_camera.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr int kInn = 610;
constexpr int kInnTab = 3;
constexpr int kPumpkin = 50;

namespace fs = std::filesystem;

// The game started again on the same data folder, as a second run of the driver built beside the tests.
ProgramOutcome Restart(const fs::path& data, std::int64_t clock, const std::string& script) {
    const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "foothill-drive";
    const fs::path file = data / "restart.txt";
    std::ofstream(file) << script;
    const std::string command = fmt::format("{} --data-dir {} --clock {} {} 2>/dev/null", program.string(),
                                            data.string(), clock, file.string());
    return RunProgram(command);
}

// A new game past its story and tutorial, played by taps alone.
class TownPlayTest : public PlayTest {
protected:
    TownPlayTest() {
        Script("frames 300\n");
        for (int tap = 0; tap < 5; ++tap) Script("frames 400\nclick GushiUI/info/next\nframes 2\n");
        Script("frames 60\n");
        for (int tap = 0; tap < 6; ++tap) Script("frames 200\nclick TeachUI/info/next\nframes 2\n");
        Script("frames 30\n");
    }
    std::string Panels() { return Script("panels\n"); }
    static std::shared_ptr<BuildItem> Inn() { return FarmLogic::Instance().GetBuildItemByID(kInn); }
    // The middle of that tile, in canvas units from the middle of the screen, up.
    Vec2 OnCanvas(Vec2 tile) const {
        constexpr float kTile = kTilePixels;
        const Vec3 avatar = farm.PlayerPosition();
        const Vec2 pixel{tile.x * kTile + kTile / 2, -(tile.y * kTile + kTile / 2)};
        return (pixel - Vec2(avatar.x, avatar.y)) / TownCameraSize();
    }
    // Where to tap that tile, in canvas pixels from the top left.
    std::string TapPoint(Vec2 tile) const {
        const Vec2 canvas = OnCanvas(tile);
        return fmt::format("{} {}", static_cast<int>(375 + canvas.x), static_cast<int>(667 - canvas.y));
    }
    // A ripe crop between the HUD's buttons.
    std::shared_ptr<Crops> RipeCropInView() const {
        for (const auto& crop : farm.CropsList) {
            const Vec2 canvas = OnCanvas(crop->PosTile);
            if (crop->BDoing() && std::abs(canvas.x) < 250 && std::abs(canvas.y) < 300) return crop;
        }
        return nullptr;
    }
    std::shared_ptr<ItemData> Entry(int id) const {
        for (const auto& entry : game.ItemList) {
            if (entry->ID == id) return entry;
        }
        return nullptr;
    }

    GameData& game = GameData::Instance();
    FarmLogic& farm = FarmLogic::Instance();
};

TEST_F(TownPlayTest, AnInnIsBuiltItsBedBoughtTheHarvestSoldAnHourAwayPaidAndItIsAllThereAfterARestart) {
    Script("click MainUI/BR/Grid/shop\nframes 30\nclick BuildUI/info/tag/Grid/" + std::to_string(kInnTab) +
           "\nframes 10\nclick BuildUI/info/SV/Grid/" + std::to_string(kInn) + "\nframes 20\n");
    // One tile and a half to the right of the avatar the ground is free.
    Script("drag 375 700 475 700\nframes 2\nclick EditUI/R/ok\nframes 20\n");
    ASSERT_TRUE(Inn());
    EXPECT_EQ(Inn()->WaitHeroNum, 1);

    // The quest of the inn is done, and its reward is claimed once.
    const int before = game.GetGold();
    Script("click MainUI/TL/task\nclick MainUI/TL/task\nframes 12\n");
    EXPECT_GE(game.GetGold(), before + 300);
    EXPECT_LT(game.GetGold(), before + 600);

    // The inn stands to the right of the main path.
    Script("tap 635 690\nframes 30\n");
    ASSERT_THAT(Panels(), HasSubstr("LvguanBuildUI"));
    game.AddGold(1000);
    const int gold = game.GetGold();
    Script("click LvguanBuildUI/info/hero/Grid/add\nclick LvguanBuildUI/info/hero/Grid/add\nframes 12\n");
    EXPECT_EQ(Inn()->WaitHeroNum, 2);
    EXPECT_LE(game.GetGold(), gold - 1000 + 200) << "one bed paid, whatever guests paid meanwhile";
    Script("click LvguanBuildUI/AB/Button\nframes 30\n");
    EXPECT_THAT(Panels(), Not(HasSubstr("LvguanBuildUI")));

    Script("click TopMenuUI/TL/list/bg\nframes 30\n");
    EXPECT_THAT(Panels(), HasSubstr("HeroListUI"));
    Script("tap 200 1290\nframes 30\n");
    EXPECT_THAT(Panels(), Not(HasSubstr("HeroListUI")));
    Script("click MainUI/BR/Grid/shop\nframes 30\n");
    EXPECT_THAT(Panels(), HasSubstr("BuildUI")) << "the HUD is back";
    Script("click BuildUI/AB/Button\nframes 30\n");

    // A ripe crop in view is tapped and harvested; a second tap picks up what lies there.
    Script("drag 375 500 375 900\nframes 60\n");
    const std::shared_ptr<Crops> crop = RipeCropInView();
    ASSERT_TRUE(crop);
    const std::string at = TapPoint(crop->PosTile);
    const int before_harvest = game.GetItemNum(kPumpkin);
    Script("tap " + at + "\nframes 3\n");
    EXPECT_NE(crop->State, kCropRipe) << "the crop is harvested";
    Script("tap " + at + "\nframes 30\n");
    EXPECT_GT(game.GetItemNum(kPumpkin), before_harvest);

    // The pumpkins are sold from the bag, the whole stack at once.
    Script("click MainUI/BR/Grid/bag\nframes 30\n");
    const std::shared_ptr<ItemData> pumpkins = Entry(kPumpkin);
    ASSERT_TRUE(pumpkins);
    const int stack = pumpkins->GetNum();
    const int unsold = game.GetGold();
    Script("click BagUI/info/grid/parent/" + std::to_string(pumpkins->UID) +
           "\nframes 2\nclick BagUI/info/del/info/sellall\nframes 10\n");
    EXPECT_EQ(pumpkins->GetNum(), 0);
    EXPECT_GE(game.GetGold(), unsold + stack * pumpkins->Config->sell_gold);
    Script("click BagUI/AB/Button\nframes 30\n");
    EXPECT_THAT(Panels(), Not(HasSubstr("BagUI")));

    // An hour away: the town offers what it earned meanwhile, and one tap takes it.
    Script("away 3600\nframes 30\n");
    ASSERT_THAT(Panels(), HasSubstr("FarmBackUI"));
    const int offered = FarmBackUI::Instance().gold;
    EXPECT_GT(offered, 100);
    const int home = game.GetGold();
    Script("click FarmBackUI/Button\nframes 30\n");
    EXPECT_THAT(Panels(), Not(HasSubstr("FarmBackUI")));
    EXPECT_GE(game.GetGold(), home + offered);
    Script("frames 150\n");
    const std::string shown = Script("print TopMenuUI/TR/Panel/Button/Label\nprint MainUI/TL/task/name\n");
    EXPECT_EQ(status, 0);

    Script("quit\n");
    const ProgramOutcome again = Restart(data.Path(), Clock::UnixSeconds(),
                                         "frames 90\nprint TopMenuUI/TR/Panel/Button/Label\nprint MainUI/TL/task/name\n"
                                         "panels\nclick MainUI/BR/Grid/shop\nframes 30\nclick BuildUI/info/tag/Grid/3\n"
                                         "frames 10\nprint BuildUI/info/SV/Grid/610/num\nquit\n");
    EXPECT_EQ(again.status, 0) << again.output;
    EXPECT_THAT(again.output, StartsWith(shown)) << "the gold and the quest are kept";
    EXPECT_THAT(again.output, HasSubstr(" MainUI ")) << "the town is back";
    EXPECT_THAT(again.output, Not(HasSubstr("FarmBackUI"))) << "and offers nothing for no time away";
    EXPECT_THAT(again.output, EndsWith("\n1/4\n")) << "the inn stands";
    farm.Load();
    ASSERT_TRUE(Inn());
    EXPECT_EQ(Inn()->WaitHeroNum, 2);
}

}  // namespace
}  // namespace foothill
