// The equipment detail and its companions, bound to their logic, which the game does not bind in this edition.
#include <memory>

#include "data/enums.h"
#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "screens/hero/equip_info_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

constexpr int kFramesToSettle = 20;
constexpr int kSword = 3001;

// A new player holding an iron sword of quality 4 at level 3, two upgrade stones and three re-roll stones.
int HoldSword() {
    GameData& game = GameData::Instance();
    game.Init();
    game.AddItem(kSword, 1);
    game.AddItem(EquipInfoUI::kStone, 2);
    game.AddItem(EquipInfoUI::kRerollStone, 3);
    const int uid = game.GetItemDataByID(kSword)->UID;
    EquipData& roll = *game.GetEquipData(uid);
    roll.Quality = 4;
    roll.Level = 3;
    roll.SkillID = 0;
    roll.RanType = {EAID_Attack, EAID_MaxHP, EAID_Crit};
    roll.RanValue = {35, 75, 55};
    return uid;
}

void OpenSword(Driver& driver) {
    SetUpScreens(driver);
    EquipInfoUI& detail = EquipInfoUI::Instance();
    detail.UID = HoldSword();
    detail.OpenType = EquipInfoUI::kFromBag;
    PanelManager::Instance().CreatePanelBound("EquipInfoUI", detail);
    PopWordUI::Instance().Open();
    driver.Frames(kFramesToSettle);
}

const StageEntry kDetail("EquipInfoUI", [](Driver& driver) { OpenSword(driver); });

const StageEntry kReroll("EquipInfoUI-reroll", [](Driver& driver) {
    OpenSword(driver);
    driver.Click("EquipInfoUI/info/attre");
    driver.Frames(kFramesToSettle);
    driver.Click("EquipInfoUI/re/up");
    driver.Frames(kFramesToSettle);
});

const StageEntry kList("SeEquipUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("SeEquipUI", SeEquipUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kAttInfo("AttInfoUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("AttInfoUI", AttInfoUI::Instance());
    driver.Frames(kFramesToSettle);
});

const StageEntry kCardAtt("CardAttUI", [](Driver& driver) {
    SetUpScreens(driver);
    PanelManager::Instance().CreatePanelBound("CardAttUI", CardAttUI::Instance());
    driver.Frames(kFramesToSettle);
});

}  // namespace
}  // namespace foothill
