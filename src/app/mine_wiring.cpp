/*
 * Opens and closes the mine's and the town's HUDs as four separate steps, whose order the caller
 * decides.
 */
#include "app/mine_wiring.h"

#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"

namespace foothill {

void MineWiring::OpenMineHud() {
    MineMainUI::Open();
}

void MineWiring::CloseMineHud() {
    MineMainUI::Instance().CloseUI();
}

void MineWiring::OpenTownHud() {
    MainUI::Open();
}

void MineWiring::CloseTownHud() {
    MainUI::Instance().CloseUI();
}

}  // namespace foothill
