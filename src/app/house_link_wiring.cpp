// The town screens' link to the house, the mine and the exploration map, the tank editor and the reel game.
#include "app/screens_wiring.h"
#include "app/town_link_wiring.h"
#include "app/town_wiring.h"
#include "data/player/game_data.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"
#include "units/player.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {

void TownLinkWiring::ShowOtherHud() {
    if (GameData::LogicType == EGameLogicType::house) HouseMainUI::Instance().Show();
    if (GameData::LogicType == EGameLogicType::mine) MineMainUI::Instance().Show();
    if (GameData::LogicType == EGameLogicType::battlemap) BattleMainUI::Instance().Show();
}

// The town HUD gives way to the house's.
void TownWiring::OpenHouseHud() {
    MainUI::Instance().CloseUI();
    HouseMainUI::Open();
}

void TownLinkWiring::OpenFishTank(int id) {
    FishTankUI::Open(id);
}

void TownLinkWiring::CloseFishTank() {
    FishTankUI::Instance().CloseUI();
}

void TownLinkWiring::FishingUIOK() {
    if (const auto avatar = FarmLogic::Instance().myPlayer) avatar->FishingUIOK();
}

void TownLinkWiring::FishFail() {
    if (const auto avatar = FarmLogic::Instance().myPlayer) avatar->FishFail();
}

int TownLinkWiring::HouseBuildIDNum(int id) {
    return HouseLogic::Instance().GetBuildIDNum(id);
}

int TownLinkWiring::HouseDibanID() {
    return HouseLogic::Instance().DibanID;
}

void ScreensWiring::LeaveForTown(EGameLogicType mode) {
    if (mode == EGameLogicType::house) HouseLogic::Instance().BackFarm();
    if (mode == EGameLogicType::mine) {
        MineLogic::Instance().Save();
        MineLogic::Instance().BackFarm();
    }
}

}  // namespace foothill
