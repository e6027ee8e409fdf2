// The mine: a first layer entered from the town with three elves, the player digging and a bomb lit; the mine's HUD
// over it; and the entry dialog over the town.
#include "app/ports.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "screens/mine/mine_in_tip_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"
#include "units/player.h"
#include "world/mine/jingling_mine.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kSampleGold = 2350;
constexpr int kSampleLevel = 4;
constexpr int kSampleBombs = 6;
constexpr int kSampleElves = 3;
constexpr int kSampleMineUid = 100;
constexpr float kFrame = 1.0F / 30;

// The mine reaches its HUD and the town's through the ports, which a stage does not otherwise install.
void SetUpTown(Driver& driver) {
    SetUpScreens(driver);
    InstallPorts();
    LayTownMap();
    GameData& game = GameData::Instance();
    game.Init();
    game.TeachIndex = GameData::kTutorialDone;
    game.AddGold(kSampleGold);
    for (int level = 1; level < kSampleLevel; ++level) FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
}

// There is no game camera in a stage, so the map camera is put over the player.
void LookAtPlayer() {
    const Vec3 at = MineLogic::Instance().PlayerPosition();
    Scene::Get("MapRoot/Camera").SetPosition({at.x, at.y + 160});
}

// The player walks to the nearest rock on the right and swings at it, then drops a bomb and steps away.
void DigAndBomb(Driver& driver) {
    MineLogic& mine = MineLogic::Instance();
    for (int frame = 0; frame < 40; ++frame) {
        mine.Walk(90, kFrame);
        driver.Frames(1);
    }
    mine.Release();
    MineMainUI::Instance().BombClick();
    for (int frame = 0; frame < 12; ++frame) {
        mine.Walk(-90, kFrame);
        driver.Frames(1);
    }
    mine.Release();
    driver.Frames(10);
}

void EnterMine(Driver& driver) {
    SetUpTown(driver);
    GameData::Instance().AddItem(kBombItem, kSampleBombs);
    FarmLogic::Instance().Init();
    GameData::Instance().MineJinglingNum = kSampleElves;
    FarmLogic::Instance().GoToKD(kDefaultMine, kSampleMineUid, 1);
    driver.Frames(50);
    DigAndBomb(driver);
    LookAtPlayer();
    driver.Frames(1);
}

const StageEntry kMine("mine", EnterMine);

const StageEntry kMineHud("MineMainUI", EnterMine);

const StageEntry kMineEntry("MineInTipUI", [](Driver& driver) {
    SetUpTown(driver);
    MainUI::Open();
    driver.Frames(10);
    FarmLogic& farm = FarmLogic::Instance();
    for (int i = 0; i < 4; ++i) farm.AddBuild(50, 66 + i, 50);
    const auto mine = farm.GetBuildItemByID(kMineBuild);
    MineInTipUI::Open(kMineBuild, mine ? mine->UID : kSampleMineUid);
    driver.Frames(20);
});

}  // namespace
}  // namespace foothill
