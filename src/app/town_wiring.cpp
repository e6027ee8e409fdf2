/*
 * Turns the town's requests into calls on the town HUD, the top menu, the edit bar, the build shop
 * and a few screens beyond them. Most calls go straight to a singleton and keep nothing here, so
 * the screens own all the state. RestoreTownView() is the one that joins several owners: it brings
 * back both HUD nodes and the camera. The same class has its hero calls in hero_wiring.cpp and its
 * inn and shop calls in shop_wiring.cpp.
 */
#include "app/town_wiring.h"

#include "battle/battle_map_manager.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/more/npc_talk_ui.h"
#include "screens/town/build_ui.h"
#include "screens/town/edit_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "units/game_camera.h"
#include "units/town_camera.h"

namespace foothill {
int TownWiring::ExplorationMapLook() {
    return BattleMapManager::Instance().MapShowType;
}

void TownWiring::SetHeroNum(int count) {
    TopMenuUI::Instance().SetHeroNum(count);
}

// The port's call has no argument and passes true, so it can turn the button on but not off.
void TownWiring::SetGaoshibanBtn() {
    MainUI::Instance().SetGaoshibanBtn(true);
}

void TownWiring::CloseBuildShop() {
    BuildUI::Instance().CloseUI();
}

void TownWiring::SetBuildShopTab(int tab) {
    // Sets the tab without opening the shop, as the house's wiring does on the same singleton.
    BuildUI::Instance().currenttag = tab;
}

void TownWiring::HideHud() {
    MainUI::Instance().Hide();
}

// The town HUD gives way to the house's.
void TownWiring::OpenHouseHud() {
    // CloseUI() goes further than HideHud(), which calls Hide() on the same HUD.
    MainUI::Instance().CloseUI();
    HouseMainUI::Open();
}

void TownWiring::ShowHud() {
    MainUI::Instance().Show();
}

void TownWiring::GaoshibanClick() {
    MainUI::Instance().GaoshibanClick();
}

void TownWiring::SetHudNormal(bool normal) {
    MainUI::Instance().SetRightBtns(normal);
}

void TownWiring::OpenEditBar(int buildId) {
    EditUI::Open(buildId);
}

void TownWiring::UpdateEditGold() {
    EditUI::Instance().UpdateGold();
}

void TownWiring::CloseEditBar() {
    EditUI::Instance().CloseUI();
}

void TownWiring::CloseFishTank() {
    FishTankUI::Instance().CloseUI();
}

void TownWiring::UpdateBianjiTip(int type) {
    MainUI::Instance().UpdateBianjiTip(type);
}

void TownWiring::SetPLBtn(bool shown) {
    MainUI::Instance().SetPLBtn(shown);
}

void TownWiring::SetDelBtn(bool shown) {
    MainUI::Instance().SetDelBtn(shown);
}

void TownWiring::SetChangeBtn(bool shown) {
    MainUI::Instance().SetChangeBtn(shown);
}

// An empty position is passed on as it is, so MainUI decides where the sprite goes in that case.
void TownWiring::SetDelSprite(const std::string& sprite, Vec2 size, std::optional<Vec2> at) {
    MainUI::Instance().SetDelSprite(sprite, size, at);
}

void TownWiring::SetDelSprite2(bool shown, const std::string& sprite, Vec2 size) {
    MainUI::Instance().SetDelSprite2(shown, sprite, size);
}

void TownWiring::ShowAddGoldEff(int coins) {
    TopMenuUI::Instance().ShowAddGoldEff(coins);
}

void TownWiring::ShowHudButton(const std::string& path, bool shown) {
    MainUI::Instance().ShowHudButton(path, shown);
}

void TownWiring::RestoreTownView() {
    // The singleton can be there while its node is not, so each node is checked first. Show() is
    // called on the node here, not on the screen's own logic as in ShowHud().
    if (const auto hud = MainUI::Instance().gameObject) hud->Show();
    if (const auto top = TopMenuUI::Instance().gameObject) top->Show();
    // Each of the three steps stands alone: a HUD without a node does not keep the camera from
    // being enabled, and without a town camera the HUDs are still shown.
    if (GameCamera* camera = TownCamera()) camera->SetEnabled(true);
}

void TownWiring::OpenNpcTalk(int npcId) {
    NpcTalkUI::Instance().Open(npcId);
}

}  // namespace foothill
