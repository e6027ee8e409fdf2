#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "screens/mine/mine_in_tip_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "support/play_test.h"
#include "units/player.h"
#include "world/mine/bomb_item.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

using Building = std::tuple<int, int, float, float>;

std::vector<Building> Buildings() {
    std::vector<Building> found;
    for (const auto& build : FarmLogic::Instance().BuildList)
        found.emplace_back(build->ID, build->UID, build->PosTile.x, build->PosTile.y);
    return found;
}

// A new game past its story and tutorial goes down the mine and comes back.
class MineTripTest : public PlayTest {
protected:
    MineTripTest() {
        Script("frames 300\n");
        for (int tap = 0; tap < 5; ++tap) Script("frames 400\nclick GushiUI/info/next\nframes 2\n");
        Script("frames 60\n");
        for (int tap = 0; tap < 6; ++tap) Script("frames 200\nclick TeachUI/info/next\nframes 2\n");
        Script("frames 30\n");
    }

    // The stick held one way for that many frames, as the HUD's joystick reports it.
    void Hold(float angle, int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            mine.Walk(angle, 1.0F / 30);
            Script("frames 1\n");
        }
        mine.Release();
    }

    // Goes down the mine's first layer through its entrance in the town; false when the mine's HUD did not open.
    bool GoDown() {
        FarmLogic& farm = FarmLogic::Instance();
        const auto entrance = farm.GetBuildItemByID(kMineBuild);
        if (!entrance) return false;
        farm.GoToKD(kMineBuild, entrance->UID, 1);
        Script("frames 40\n");
        return Open("MineMainUI");
    }

    bool Open(const std::string& panel) {
        std::istringstream names(Script("panels\n"));
        for (std::string name; names >> name;) {
            if (name == panel) return true;
        }
        return false;
    }

    MineLogic& mine = MineLogic::Instance();
    MineMapManager& map = MineMapManager::Instance();
    GameData& game = GameData::Instance();
};

TEST_F(MineTripTest, DiggingBombingAndAnotherLayerLeaveTheTownAsItWas) {
    FarmLogic& farm = FarmLogic::Instance();
    const std::vector<Building> town = Buildings();
    const int muid = farm.MUID;
    const auto entrance = farm.GetBuildItemByID(kMineBuild);
    ASSERT_TRUE(entrance);
    game.AddItem(kBombItem, 3);

    farm.GoToKD(kMineBuild, entrance->UID, 1);
    Script("frames 40\n");
    ASSERT_TRUE(Open("MineMainUI"));
    EXPECT_FALSE(Open("MainUI"));
    EXPECT_EQ(GameData::LogicType, EGameLogicType::mine);
    ASSERT_EQ(mine.mineState, EMineState_normal);

    // Rock put right beside the player is dug through by holding the stick against it.
    const Vec2 tile = mine.myPlayer->GetTile();
    const int row = static_cast<int>(tile.y);
    const int column = static_cast<int>(tile.x) + 1;
    map.mdata(row, column) = kMineRock;
    map.UpdateTileState(row, column, false);
    map.InitSTile(row - 1, column, true);
    map.InitSTile(row, column, true);
    Hold(90, 70);
    EXPECT_EQ(map.mdata(row, column), 0);

    // A crate of bombs found in the mine shows on the button at once.
    game.AddItem(kBombChestItem, 1);
    EXPECT_EQ(Script("print MineMainUI/Right/btn/zhadan/num\n"), "8\n");
    Script("click MineMainUI/Right/btn/zhadan\nframes 1\nclick MineMainUI/Right/btn/zhadan\n");
    EXPECT_EQ(game.GetItemNum(kBombItem), 7);
    EXPECT_EQ(Script("print MineMainUI/Right/btn/zhadan/num\n"), "7\n");
    ASSERT_EQ(mine.bombItemList.size(), 1u);
    const Vec2 bomb = mine.bombItemList[0]->PosTile;
    map.mdata(static_cast<int>(bomb.y) - 1, static_cast<int>(bomb.x)) = kMineRock;
    Hold(180, 20);
    Script("frames 150\n");
    EXPECT_TRUE(mine.bombItemList.empty());
    EXPECT_EQ(map.mdata(static_cast<int>(bomb.y) - 1, static_cast<int>(bomb.x)), 0);

    mine.NextMap();
    Script("frames 40\n");
    EXPECT_EQ(mine.MineLayer, 2);
    EXPECT_EQ(mine.mineState, EMineState_normal);
    ASSERT_TRUE(Open("MineMainUI"));
    mine.MineLayer = 1;
    EXPECT_TRUE(std::filesystem::exists(mine.FilePath()));
    mine.MineLayer = 2;

    mine.BackFarm();
    Script("frames 60\n");
    EXPECT_TRUE(Open("MainUI"));
    EXPECT_FALSE(Open("MineMainUI"));
    EXPECT_EQ(GameData::LogicType, EGameLogicType::farm);
    EXPECT_EQ(game.MineMapID, 0);
    EXPECT_EQ(Buildings(), town);
    EXPECT_EQ(farm.MUID, muid);
    EXPECT_EQ(status, 0);
}

// A folder where a temporary file should go makes every save fail, as a full disk does.
TEST_F(MineTripTest, AFailedSaveInTheMineIsLoggedAndTheTripGoesOn) {
    ASSERT_TRUE(GoDown());
    for (const std::string& file : {game.SavePath(), mine.FilePath()}) {
        std::filesystem::remove(file);
        std::filesystem::create_directories(TemporaryFor(file));
    }

    EXPECT_NO_THROW(MineMainUI::Instance().Onpause());
    EXPECT_NO_THROW(MineMainUI::Instance().BackClick());
    Script("frames 2\nclick MessageBoxUI/ButtonConfim/Button\nframes 60\n");
    EXPECT_TRUE(Open("MainUI"));
    EXPECT_EQ(GameData::LogicType, EGameLogicType::farm);
    EXPECT_FALSE(std::filesystem::exists(game.SavePath()));
    EXPECT_EQ(status, 0);
}

// A layer that is there but cannot be read is kept as it is, and the player is told which folder holds it.
TEST_F(MineTripTest, ALayerThatCannotBeReadIsKeptAsItIsAndThePlayerIsTold) {
    ASSERT_TRUE(GoDown());
    EXPECT_FALSE(Open("MessageBoxUI"));
    mine.MineLayer = 2;
    const std::filesystem::path deeper = mine.FilePath();
    mine.MineLayer = 1;
    ASSERT_EQ(::mkfifo(deeper.c_str(), 0644), 0);

    mine.NextMap();
    Script("frames 40\n");
    ASSERT_TRUE(Open("MineMainUI"));
    EXPECT_EQ(mine.MineLayer, 2);
    ASSERT_TRUE(Open("MessageBoxUI"));
    EXPECT_EQ(Script("print MessageBoxUI/infoLabel\n"), "存档无法读取：" + deeper.parent_path().string() + "\n");
    EXPECT_NO_THROW(MineMainUI::Instance().Onpause());
    EXPECT_EQ(std::filesystem::status(deeper).type(), std::filesystem::file_type::fifo);
    EXPECT_EQ(status, 0);
}

// The slider offers 0 to k - 2 and k elves, k being the town's elves up to its level; only reached layers answer.
TEST_F(MineTripTest, TheEntryDialogCountsTheElvesBySliderAndOpensOnlyReachedLayers) {
    FarmLogic& farm = FarmLogic::Instance();
    for (int i = 0; i < 5; ++i) farm.AddBuild(50, 66 + i, 50);
    const auto entrance = farm.GetBuildItemByID(kMineBuild);
    ASSERT_TRUE(entrance);
    MineInTipUI& dialog = MineInTipUI::Instance();
    struct Case {
        int level;
        bool elves;
        std::vector<std::pair<float, int>> stops;
    };
    const Case cases[] = {
        {3, true, {{0, 0}, {0.5F, 1}, {1, 3}}},
        {5, true, {{0, 0}, {0.25F, 1}, {0.5F, 2}, {0.75F, 3}, {1, 5}}},
        {1, true, {{0.99F, 0}, {1, 1}}},
        {5, false, {{0.5F, 0}, {1, 0}}},
    };
    for (const Case& c : cases) {
        FarmData::Instance().Level = c.level;
        if (!c.elves) farm.JinglingList.clear();
        MineInTipUI::Open(kMineBuild, entrance->UID);
        Script("frames 20\n");
        ASSERT_TRUE(Open("MineInTipUI"));
        for (const auto& [at, count] : c.stops) {
            dialog.slider->SetValue(at);
            EXPECT_EQ(dialog.ElfCount(), count) << c.level << " at " << at;
        }
        dialog.CancleClick();
        Script("frames 20\n");
    }

    MineInTipUI::Open(kMineBuild, entrance->UID);
    Script("frames 20\nclick MineInTipUI/Grid/2\nframes 2\n");
    EXPECT_EQ(dialog.curLayer, 1);
    dialog.slider->SetValue(1);
    Script("click MineInTipUI/ButtonConfim/Button\nframes 40\n");
    EXPECT_EQ(game.MineJinglingNum, 0);
    EXPECT_TRUE(Open("MineMainUI"));
    EXPECT_EQ(mine.MineLayer, 1);
    EXPECT_EQ(mine.MineMapUID, entrance->UID);
}

}  // namespace
}  // namespace foothill
