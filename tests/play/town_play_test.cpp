#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "support/play_test.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kInn = 610;
constexpr int kInnTab = 3;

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

    GameData& game = GameData::Instance();
};

TEST_F(TownPlayTest, AnInnIsBuiltItsSecondBedBoughtAndTheHeroesListedAndItIsAllThereAfterARestart) {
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
    EXPECT_EQ(status, 0);

    Script("quit\n");
    FarmLogic::Instance().Load();
    ASSERT_TRUE(Inn());
    EXPECT_EQ(Inn()->WaitHeroNum, 2);
}

}  // namespace
}  // namespace foothill
