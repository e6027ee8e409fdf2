// The settings, about, feedback, story, tutorial and milestone screens over the grass, as the player first sees them.
#include "data/player/team_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/system/about_ui.h"
#include "screens/system/cheng_jiu_ui.h"
#include "screens/system/choice_hero_ui.h"
#include "screens/system/email_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/system/gm_ui.h"
#include "screens/system/gushi_ui.h"
#include "screens/system/login_ui.h"
#include "screens/system/logo_ui.h"
#include "screens/system/teach_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kFramesToType = 400;

const StageEntry kGameSet("GameSetUI", [](Driver& driver) {
    SetUpScreens(driver);
    GameSetUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kAbout("AboutUI", [](Driver& driver) {
    SetUpScreens(driver);
    AboutUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

const StageEntry kEmail("EmailUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanel(EUILogicType::EmailUI);
    driver.Frames(kFramesToSettle);
});

// The same form with its logic, which the game does not bind in this edition.
const StageEntry kEmailForm("EmailUI-form", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("EmailUI", EmailUI::Instance());
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// Unfolded, as a developer would see it after the corner button.
const StageEntry kGm("GMUI", [](Driver& driver) {
    SetUpScreens(driver);
    GMUI::Instance().Open();
    driver.Frames(kFramesToSettle);
    driver.Click("GMUI/BtnOpenGM");
    driver.Frames(kFramesToSettle);
});

// Bound to its logic, which the game does not bind in this edition.
const StageEntry kChengJiu("ChengJiuUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("ChengJiuUI", ChengJiuUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kLogin("LoginUI", [](Driver& driver) {
    SetUpScreens(driver);
    LoginUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

// Slots 1 and 3 hold a team; the game does not bind this screen in this edition.
const StageEntry kLoadGame("LoadGameUI", [](Driver& driver) {
    SetUpScreens(driver);
    for (const int slot : {1, 3}) {
        TeamData::Instance().TeamIndex = slot;
        MapData::Instance().mapID = slot + 1;
        TeamData::Instance().Save();
    }
    PanelManager::Instance().CreatePanelBound("LoadGameUI", LoadGameUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kStartGame("StartGameUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("StartGameUI", StartGameUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kLogo("LogoUI", [](Driver& driver) {
    SetUpScreens(driver);
    LogoUI::Instance().Open();
    driver.Frames(2 * kFramesToSettle);
});

// The second look chosen; the game does not bind this screen in this edition.
const StageEntry kChoiceHero("ChoiceHeroUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("ChoiceHeroUI", ChoiceHeroUI::Instance());
    driver.Frames(kFramesToSettle);
    driver.Click("ChoiceHeroUI/info/2");
    driver.Frames(kFramesToSettle);
});

// The first page, typed out to its end.
const StageEntry kGushi("GushiUI", [](Driver& driver) {
    SetUpScreens(driver);
    GushiUI::Instance().Open();
    driver.Frames(kFramesToType);
});

const StageEntry kTeach("TeachUI", [](Driver& driver) {
    SetUpScreens(driver);
    TeachUI::Instance().Open();
    driver.Frames(kFramesToType);
});

const StageEntry kLichengbei("LichengbeiUI", [](Driver& driver) {
    SetUpScreens(driver);
    LichengbeiUI::Instance().Open();
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
