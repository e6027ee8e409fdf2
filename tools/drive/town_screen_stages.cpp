// The screens of the town, each bound and filled with the state of a town a little way into the game.
#include "app/ports.h"
#include "core/global_function.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/task_manager.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/platform/prefs.h"
#include "engine/scene/scene.h"
#include "screens/town/bag_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/edit_ui.h"
#include "screens/town/farm_back_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/open_gift_ui.h"
#include "screens/town/tongji_ui.h"
#include "screens/town/top_menu_ui.h"
#include "screens/town/yulan_ui.h"
#include "units/game_camera.h"

namespace foothill {
namespace {

constexpr int kSampleGold = 2350;
constexpr int kSampleLevel = 3;
constexpr int kSampleHP = 9;
constexpr int kSampleQuest = 101;
constexpr int kSamplePlot = 21;
constexpr std::array kSampleBagItems = {61, 62, 63, 70, 250, 281, 285, 286, 1, 4, 17, 11};

// A town at level 3 with gold, a claimable quest, a few heroes and a gift waiting. As in the game, the HUD builds
// the town behind it when it opens: the town's map is laid with the camera that follows the avatar, and the ports
// that the HUD reaches the town through are in.
void SetUpTown(Driver& driver) {
    SetUpScreens(driver);
    InstallPorts();
    LayTownMap();
    Scene::Get("MapRoot/Camera").GetOrAdd<GameCamera>();
    GameData& game = GameData::Instance();
    game.Init();
    game.TeachIndex = GameData::kTutorialDone;
    game.AddGold(kSampleGold);
    for (int level = 1; level < kSampleLevel; ++level) FarmData::Instance().AddExp(FarmData::Instance().MaxExp);
    FarmData::Instance().AddExp(FarmData::Instance().MaxExp / 2);
    TaskManager::Instance().ID = kSampleQuest;
    TaskManager::Instance().State = true;
    Prefs::SetInt(GlobalFunction::LevelGifttag, 1);
}

void OpenTown(Driver& driver) {
    SetUpTown(driver);
    MainUI::Open();
    driver.Frames(10);
    GameData::Instance().HPDec(GameData::Instance().GetMaxHp() - kSampleHP);
    TopMenuUI::Instance().AddBroadcastMsg("勇者艾伦来到了小镇", true);
    driver.Frames(20);
}

const StageEntry kTown("MainUI", OpenTown);

const StageEntry kTopBar("TopMenuUI", OpenTown);

const StageEntry kGift("OpenGiftUI", [](Driver& driver) {
    OpenTown(driver);
    OpenGiftUI::Open();
    driver.Frames(30);
});

// A bag of the starting stock, harvests, farm goods and a seed, the first entry chosen.
const StageEntry kBag("BagUI", [](Driver& driver) {
    OpenTown(driver);
    GameData& game = GameData::Instance();
    for (const int id : kSampleBagItems) game.AddItem(id, 12);
    MainUI::Instance().Hide();
    BagUI::Open();
    driver.Frames(12);
    driver.Click("BagUI/info/grid/parent/" + std::to_string(game.ItemList[0]->UID));
    driver.Frames(4);
});

const StageEntry kShop("BuildUI", [](Driver& driver) {
    OpenTown(driver);
    BuildUI::Instance().currenttag = 1;
    BuildUI::Open();
    MainUI::Instance().Hide();
    driver.Frames(20);
});

const StageEntry kShopOthers("BuildUI-other", [](Driver& driver) {
    OpenTown(driver);
    BuildUI::Instance().currenttag = 3;
    BuildUI::Open();
    MainUI::Instance().Hide();
    driver.Frames(20);
});

const StageEntry kPlacementBar("EditUI", [](Driver& driver) {
    OpenTown(driver);
    MainUI::Instance().Hide();
    EditUI::Open(kSamplePlot);
    driver.Frames(10);
});

const StageEntry kTownData("FarmDataUI", [](Driver& driver) {
    OpenTown(driver);
    driver.Click("MainUI/BR/Grid/tujian");
    driver.Frames(20);
});

const StageEntry kWelcomeBack("FarmBackUI", [](Driver& driver) {
    OpenTown(driver);
    FarmBackUI::Open(1260, 0);
    driver.Frames(20);
});

// As the diamond edition would show it; this edition never does.
const StageEntry kWelcomeBackOffers("FarmBackUI2", [](Driver& driver) {
    OpenTown(driver);
    FarmBackUI2::Open(1260, 0);
    driver.Frames(20);
});

const StageEntry kStatistics("TongjiUI", [](Driver& driver) {
    OpenTown(driver);
    for (int counter = 0; counter < FarmData::kCounterCount; ++counter) {
        for (int i = 0; i <= counter * 7 % 40; ++i) FarmData::Instance().AddCreateItemNum(counter);
    }
    TongjiUI::Open();
    driver.Frames(20);
});

const StageEntry kFreeLook("YulanUI", [](Driver& driver) {
    OpenTown(driver);
    YulanUI::Open();
    driver.Frames(10);
});

}  // namespace
}  // namespace foothill
