// The house interior with its furniture and a stocked fish tank, its HUD and tank overlay, the tank editor, the
// storage screen, and the reel game of fishing over the town.
#include <memory>

#include "app/ports.h"
#include "data/data_manager.h"
#include "data/player/fish_tank_data.h"
#include "data/player/game_data.h"
#include "data/tables/place_records.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/base/log.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "screens/house/cangku_ui.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/fishing_ui.h"
#include "screens/house/house_main_ui.h"
#include "units/game_camera.h"
#include "units/player.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

constexpr int kHouse = 6;
constexpr int kFishingRow = 2;
constexpr int kSampleGold = 5000;
constexpr int kBagFish[] = {351, 352, 353, 354, 355};

// The town's scene under the screens, with the camera that follows the avatar.
void SetUpMap(Driver& driver) {
    SetUpScreens(driver);
    // The house reaches its HUD, and the town its avatar, through the game's own wiring.
    InstallPorts();
    LayTownMap();
    Scene::Get("MapRoot/Camera").GetOrAdd<GameCamera>();
    GameData& game = GameData::Instance();
    game.Init();
    game.TeachIndex = GameData::kTutorialDone;
    game.AddGold(kSampleGold);
    for (const int fish : kBagFish) game.AddItem(fish, 3);
}

std::shared_ptr<FishTankData> SampleTank() {
    auto tank = std::make_shared<FishTankData>();
    tank->ID = 2202;
    tank->w1 = 1;
    tank->w2 = 2;
    tank->w3 = 6;
    int uid = 10;
    for (const auto& [id, x] : {std::pair{1, -90}, std::pair{3, -30}, std::pair{102, 40}, std::pair{105, 100}}) {
        tank->ZSList.push_back(std::make_shared<FishTankItem>(FishTankItem{++uid, id, x, -40}));
    }
    uid = 2000;
    for (const int id : {351, 352, 353, 354, 351}) {
        tank->fishList.push_back(std::make_shared<FishTankItem>(FishTankItem{++uid, id, 0, 0}));
    }
    return tank;
}

// Into house 6 from the town, as the town's own entry goes, then furnished: beds, chairs round a table, a rug, a
// clock, a box and a stocked tank.
void EnterHouse(Driver& driver) {
    SetUpMap(driver);
    FarmLogic::Instance().Init();
    driver.Frames(3);
    FarmLogic::Instance().HouseIn(kHouse);
    driver.Frames(20);
    HouseLogic& house = HouseLogic::Instance();
    FishTankUI::Instance().tankdata = SampleTank();
    house.AddBuild(2202, 2, 2);
    FishTankUI::Instance().tankdata = nullptr;
    for (const auto& [id, x, y] :
         {std::tuple{2102, 6, 1}, std::tuple{2003, 7, 2}, std::tuple{2002, 6, 2}, std::tuple{2002, 8, 2},
          std::tuple{2004, 2, 0}, std::tuple{2005, 3, 0}, std::tuple{2009, 4, 0}, std::tuple{2011, 5, 0},
          std::tuple{2006, 6, 0}, std::tuple{2008, 8, 5}, std::tuple{2010, 0, 5}, std::tuple{2001, 1, 4},
          std::tuple{2100, 4, 6}}) {
        house.AddBuild(id, x, y);
    }
    driver.Frames(5);
    // In front of the tank.
    house.myPlayer->SetPosition({288, -288, 0});
    house.UpdateYuGangBtn();
    driver.Frames(40);
    Log::Info("house: " + std::to_string(house.BuildList.size()) + " pieces");
}

const StageEntry kHouseStage("house", EnterHouse);

const StageEntry kHouseHud("HouseMainUI", EnterHouse);

const StageEntry kHudong("HudongUI", [](Driver& driver) {
    EnterHouse(driver);
    HouseMainUI::Instance().Hide();
    HouseLogic& house = HouseLogic::Instance();
    house.ChangeHuDong();
    house.TankInFront();
    for (int i = 0; i < 3; ++i) {
        if (house.HuDongItem) house.HuDongItem->AddFishFood(-60 + 50 * i, 40);
    }
    driver.Frames(45);
});

const StageEntry kTankEditor("FishTankUI", [](Driver& driver) {
    EnterHouse(driver);
    HouseMainUI::Instance().Hide();
    HouseLogic& house = HouseLogic::Instance();
    FishTankUI::OpenBianji(house.TankDataList.front());
    driver.Frames(20);
});

// The storage box of the house, holding a few things, beside a bag with some more.
const StageEntry kStorage("CangkuUI", [](Driver& driver) {
    EnterHouse(driver);
    GameData& game = GameData::Instance();
    for (const int id : {61, 62, 63, 70, 250, 281}) game.AddItem(id, 12);
    int chest = 0;
    for (const auto& piece : HouseLogic::Instance().BuildList) {
        if (piece->ID == 2008) chest = piece->UID;
    }
    for (const auto& [id, count] : {std::pair{61, 30}, std::pair{281, 8}, std::pair{352, 2}, std::pair{51, 1}}) {
        game.AddCangkuItem(id, count, chest, 0);
    }
    CangkuUI::Open(chest);
    driver.Frames(20);
    const std::string grid = "info/cangku/grid/parent";
    if (const auto panel = CangkuUI::Instance().transform) {
        if (const auto cells = panel->Find(grid); cells && cells->ChildCount() > 0) {
            driver.Click("CangkuUI/" + grid + "/" + cells->ChildAt(0).Name());
            driver.Frames(10);
        }
    }
});

// The stage brings its own catch when the fish table lacks it.
void StockThePond() {
    if (DataManager::Instance().GetFishingConfig(kFishingRow)) return;
    FishingConfig row;
    row.id = kFishingRow;
    row.model = "fish_blue_0";
    row.uid = 1;
    row.movespeed = 110;
    row.needtime = 45;
    row.lootid = 352;
    DataManager::Instance().GetFishingConfigList().push_back(row);
}

// Half-way through landing a fish, by the town's water.
void Reel(Driver& driver) {
    SetUpMap(driver);
    StockThePond();
    FarmLogic::Instance().Init();
    driver.Frames(3);
    FishingUI::Open(kFishingRow);
    driver.Frames(30);
    FishingUI::Instance().fishValue = 0.62F;
    driver.Frames(2);
}

const StageEntry kFishing("fishing", Reel);

const StageEntry kFishingScreen("FishingUI", Reel);

}  // namespace
}  // namespace foothill
