/*
 * Forwards what the player's data has to tell or ask: messages and button updates go to the
 * singleton screens, questions about tiles, buildings and crops to MapManager and FarmLogic.
 * Nothing is cached here, so each count is taken afresh from the town. The hero questions of the
 * same class are answered in hero_wiring.cpp.
 */
#include "app/data_wiring.h"

#include "screens/battle/battle_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/pop_word_ui.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

void DataWiring::ShowAddGoldEffLabel(int num) {
    TopMenuUI::Instance().ShowAddGoldEffLabel(num);
}

void DataWiring::CheckGift() {
    TopMenuUI::Instance().CheckGift();
}

void DataWiring::AddBroadcastMsg(const std::string& info, bool atFront) {
    TopMenuUI::Instance().AddBroadcastMsg(info, atFront);
}

void DataWiring::PopLevel(const std::string& info) {
    PopWordUI::Instance().PopLevel(info);
}

void DataWiring::UpdateTaskUI() {
    MainUI::Instance().UpdateTaskUI();
}

void DataWiring::AddHeroMsg(const std::shared_ptr<HeroMsgData>& message) {
    MainUI::Instance().AddHeroMsg(message);
}

void DataWiring::FirstInitMap() {
    MapManager::Instance().firstInit();
}

int DataWiring::GetMapInfo(int row, int col) {
    return MapManager::Instance().GetMapInfo(row, col);
}

int DataWiring::GetBuildIDNum(int id) {
    return FarmLogic::Instance().GetBuildIDNum(id);
}

int DataWiring::CropCount() {
    return static_cast<int>(FarmLogic::Instance().CropsList.size());
}

int DataWiring::JinglingCount() {
    return FarmLogic::Instance().GetJinglingNum();
}

Pos DataWiring::PlayerTile() {
    const Vec3 at = FarmLogic::Instance().PlayerPosition();
    // The player's position is in pixels, so only x and y go into the conversion and z is dropped.
    const Vec2 tile = PixelToTile({at.x, at.y});
    // The casts cut toward zero rather than round: a tile coordinate of 4.9 gives 4, and -0.5
    // gives 0.
    return {static_cast<int>(tile.x), static_cast<int>(tile.y)};
}

void DataWiring::UpdateChiBangBtn() {
    BattleMainUI::Instance().UpdateChiBangBtn();
}

void DataWiring::UpdateBombBtn() {
    MineMainUI::Instance().UpdateBombBtn();
}

}  // namespace foothill
