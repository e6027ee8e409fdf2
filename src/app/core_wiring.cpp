/*
 * Answers the core's requests by forwarding each one to the singleton or static state that owns
 * the matter: panels, pop-up words, HUDs, the town camera, tables, language and the player's data.
 * The class holds no state of its own, so an answer reflects what those owners hold at the moment
 * of the call. Requests to the town camera go through TownCamera(), which may give none; they then
 * change nothing or answer false.
 */
#include "app/core_wiring.h"

#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "units/game_camera.h"
#include "units/town_camera.h"
#include "world/town/farm_logic.h"

namespace foothill {

void CoreWiring::CreatePanel(const std::string& name) {
    PanelManager::Instance().CreatePanel(name, nullptr);
}

void CoreWiring::ClosePanel(const std::string& name) {
    PanelManager::Instance().ClosePanel(name);
}

void CoreWiring::OpenPopWord() {
    PopWordUI::Instance().Open();
}

void CoreWiring::PopWord(int lid) {
    PopWordUI::Instance().Pop(lid);
}

void CoreWiring::OpenMainUI() {
    MainUI::Open();
}

void CoreWiring::OpenTopMenu() {
    TopMenuUI::Open();
}

// Tells all four HUDs, whichever of them is open, since nothing here asks which map the player is
// on.
void CoreWiring::PauseHuds() {
    MainUI::Instance().Onpause();
    MineMainUI::Instance().Onpause();
    HouseMainUI::Instance().Onpause();
    BattleMainUI::Instance().Onpause();
}

void CoreWiring::TimeCheck(bool hasFocus) {
    MainUI::Instance().TimeCheck(hasFocus);
}

// Without the pulse the ready icons keep their own size.
void CoreWiring::SetReadyIconPulse(bool pulse) {
    FarmLogic::BScale = pulse;
    // Turning the pulse off also puts the shared scale back to 1, or the icons would stay at the
    // size the pulse last gave them. Turning it on leaves the scale alone.
    if (!pulse) FarmLogic::Instance().ScaleValuePos3 = Vec3(1);
}

void CoreWiring::SetBloomState(bool state) {
    if (GameCamera* camera = TownCamera()) camera->SetBloomState(state);
}

Ref<Component> CoreWiring::AttachGameCamera(Node& camera) {
    // A repeated call for the same node gives the GameCamera already there instead of adding a
    // second.
    return camera.GetOrAdd<GameCamera>();
}

bool CoreWiring::WorldToViewport(Vec2 world, Vec2& viewport) {
    const GameCamera* camera = TownCamera();
    // On false, viewport keeps the caller's value, so it must not be read as a result. Both the
    // GameCamera and the camera it refers to have to exist.
    if (!camera || !camera->camera) return false;
    viewport = camera->camera->WorldToViewport(world);
    return true;
}

// The table loader calls back through a copy, so the step's callback stays whole while it runs.
void CoreWiring::LoadAllData(const Action& done) {
    DataManager::Instance().LoadAllData([done] {
        // An empty callback is allowed and simply skipped.
        if (done) done();
    });
}

int CoreWiring::LanguageType() {
    return Language::Type;
}

void CoreWiring::SetLanguageType(int type) {
    // Stores the type only; switching the tables is the separate ChangeTableLanguage() call.
    Language::Type = type;
}

void CoreWiring::ChangeTableLanguage() {
    Language::ChangeTableLanguage();
}

void CoreWiring::LoadGame() {
    GameData::Instance().Load();
}

void CoreWiring::NewGame() {
    GameData::Instance().Init();
}

int CoreWiring::TownLevel() {
    return FarmData::Instance().Level;
}

std::int64_t CoreWiring::CurrentSecond() {
    return GameData::GetCurrentSecond();
}

bool CoreWiring::IsGM() {
    return GameData::bGM;
}

bool CoreWiring::IsPjGame() {
    return GameData::bPjGame;
}

}  // namespace foothill
