/*
 * Carries the house's requests to the screens that serve them: the house HUD, the tank overlay and
 * editor, the build shop, the coin effect and the town HUD. Screens are brought up through their
 * static Open functions, while closing and updating go to the singleton. No call here implies
 * another, so the house itself has to close one screen before it opens the next.
 */
#include "app/house_wiring.h"

#include "screens/house/fish_tank_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"

namespace foothill {

void HouseWiring::ShowHud() {
    HouseMainUI::Instance().Show();
}

void HouseWiring::CloseHud() {
    HouseMainUI::Instance().CloseUI();
}

void HouseWiring::SetHudongBtn(bool show) {
    HouseMainUI::Instance().SetHudongBtn(show);
}

void HouseWiring::SetYugangBtn(bool show) {
    HouseMainUI::Instance().SetYugangBtn(show);
}

void HouseWiring::SetDelBtn(bool show) {
    HouseMainUI::Instance().SetDelBtn(show);
}

void HouseWiring::UpdateBianjiTip(int type) {
    HouseMainUI::Instance().UpdateBianjiTip(type);
}

void HouseWiring::OpenHudong() {
    HudongUI::Open();
}

std::shared_ptr<FishTankData> HouseWiring::EditorTank() {
    return FishTankUI::Instance().TakeTankData();
}

void HouseWiring::OpenTankEditor(const std::shared_ptr<FishTankData>& tank) {
    FishTankUI::OpenBianji(tank);
}

void HouseWiring::CloseTankEditor() {
    FishTankUI::Instance().CloseUI();
}

void HouseWiring::CloseBuildShop() {
    BuildUI::Instance().CloseUI();
}

void HouseWiring::SetBuildShopTab(int tab) {
    // Only stores the tab; neither opening nor redrawing the shop is asked for here.
    BuildUI::Instance().currenttag = tab;
}

void HouseWiring::ShowAddGoldEff(int coins) {
    TopMenuUI::Instance().ShowAddGoldEff(coins);
}

void HouseWiring::OpenTownHud() {
    // Leaves the house HUD as it is; taking that away is the separate CloseHud() call.
    MainUI::Open();
}

}  // namespace foothill
