/*
 * Sets up the mine's screen and drives the mine from it. MineLogic holds the map and layer; Awake
 * looks up their config, corrects them if there is none, and only then starts the mine and its
 * per-frame update. The bomb button joins two sides: GameData counts the bombs and MineLogic
 * places them. Methods that refresh or hide parts return early while there is no panel.
 */
#include "screens/mine/mine_main_ui.h"

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/system/game_set_ui.h"
#include "screens/town/bag_ui.h"
#include "ui/framework/held_files_notice.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "world/mine/mine_logic.h"

namespace foothill {

namespace {

constexpr const char* kMusic = "z_bg2_soundpkg";
constexpr const char* kBombButton = "Right/btn/zhadan";

}  // namespace

// The HUD has no place in the screen registry, so it is bound to its logic here.
void MineMainUI::Open() {
    PanelManager::Instance().CreatePanelBound("MineMainUI", Instance());
}

void MineMainUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    TimeControl::Instance().SetTimeScale(1);
    AudioTools::PlayMusic(kMusic, kMusicVolume, true);
    OnClick("BR/bag", &MineMainUI::OpenBag);
    OnClick("BR/tujian", &MineMainUI::TujianClick);
    OnClick("TR/right/seting", &MineMainUI::OpenSettings);
    MineLogic& mine = MineLogic::Instance();
    config = DataManager::Instance().GetMineConfig(mine.MineMapID, mine.MineLayer);
    // When no row fits the map and layer, the default mine's first layer is used. The values are
    // written back to MineLogic, not just used for the lookup, so that Init and the title work
    // with the same place as config. This must therefore stay ahead of Init.
    if (!config) {
        mine.MineMapID = kDefaultMine;
        mine.MineLayer = 1;
        config = DataManager::Instance().GetMineConfig(mine.MineMapID, mine.MineLayer);
    }
    UpdateBombBtn();
    OnClick(kBombButton, &MineMainUI::BombClick);
    UpdateLanguage();
    mine.Init();
    TellOfHeldFiles();
    // Assigned after Init, so no tick reaches a mine that has not been set up.
    mono->UpdateAction = [] { MineLogic::Instance().Update(); };
    OnClick("TR/right/back", &MineMainUI::BackClick);
}

// Has to be called again whenever the number of bombs may have changed. At zero the whole button
// is hidden, so its old number can stay.
void MineMainUI::UpdateBombBtn() {
    if (!transform) return;
    const int count = GameData::Instance().GetItemNum(kBombItem);
    SetShown(kBombButton, count > 0);
    if (count > 0) SetText(std::string(kBombButton) + "/num", std::to_string(count));
}

void MineMainUI::UpdateLanguage() {
    if (!transform) return;
    SetText(std::string(kBombButton) + "/Label", Language::GetLanguage(kBombLabel));
    const int layer = MineLogic::Instance().MineLayer;
    // A layer outside the table takes entry 0: with ten names, layer 9 is the last with its own
    // and layer 10 falls back. The test for a negative layer comes first, as the cast to an
    // unsigned index would turn it into a huge one.
    const int layerText = layer >= 0 && layer < static_cast<int>(Language::layerName.size())
                              ? Language::layerName[static_cast<std::size_t>(layer)]
                              : Language::layerName[0];
    // config can still be empty if the default mine has no row either; the title then begins with
    // the colon.
    const std::string name = config ? Language::GetLanguage(config->nameid) : std::string();
    SetText("TL/info/mname", name + ":" + Language::GetLanguage(layerText));
}

// As in the town, a full disk must not stop the mine, so a failed save is only logged.
void MineMainUI::Onpause() {
    if (!transform) return;
    TrySave([] { MineLogic::Instance().Save(); });
}

void MineMainUI::ShowParts(bool shown) {
    if (!transform) return;
    for (const char* part : {"TR/right", "KivJoystick", "BR", "Right"}) SetShown(part, shown);
}

void MineMainUI::Show() {
    ShowParts(true);
}

// The banner is hidden even when there is no panel, since only ShowParts checks for one. Show
// restores the parts but does not touch the banner.
void MineMainUI::Hide() {
    ShowParts(false);
    if (AdManager::Instance() && AdManager::Instance()->BFixBanner()) AdManager::Instance()->HideBanner();
}

void MineMainUI::SetJoyShow(bool shown) {
    if (transform) SetShown("KivJoystick", shown);
}

// The count is checked here too, whatever the button shows. A bomb is taken from the bag only
// after MineLogic has accepted it, so a refused one costs nothing, and the button is refreshed
// last to show the new count.
void MineMainUI::BombClick() {
    if (GameData::Instance().GetItemNum(kBombItem) <= 0) return;
    if (!MineLogic::Instance().BAndAddBomb()) return;
    GameData::Instance().RemoveItemByID(kBombItem, 1);
    UpdateBombBtn();
}

void MineMainUI::BackClick() {
    MessageBoxUI::Instance().OpenMassageConfim(kGoHome, [](bool yes) {
        if (!yes) return;
        // Saving comes before BackFarm, while the mine is still the current place. A save that
        // fails does not keep the player from going home.
        TrySave([] { MineLogic::Instance().Save(); });
        MineLogic::Instance().BackFarm();
    });
}

// The HUD stays up behind the data book, whereas OpenBag hides it.
void MineMainUI::TujianClick() {
    PanelManager::Instance().CreatePanel(EUILogicType::FarmDataUI);
}

void MineMainUI::OpenBag() {
    BagUI::Open();
    Hide();
}

void MineMainUI::OpenSettings() {
    GameSetUI::Instance().Open();
}

}  // namespace foothill
