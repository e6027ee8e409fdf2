/*
 * Prices the piece being placed on the town map and charges for it when the player confirms. Open
 * stores the piece's ID before the panel is created, because Awake calls UpdateGold, which looks
 * the piece up by that ID. OkClick later spends the amount that UpdateGold left in usegold, so the
 * price shown and the price charged stay the same number until UpdateGold runs again.
 */
#include "screens/town/edit_ui.h"

#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "screens/town/build_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/label_widget.h"
#include "world/edit/edit_manager.h"
#include "world/house/house_logic.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kTooLittleGold = 1225;
constexpr int kBadSpot = 1138;

}  // namespace

void EditUI::Open(int id) {
    Instance().ID = id;
    PanelManager::Instance().CreatePanel(EUILogicType::EditUI);
}

void EditUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("R/ok", &EditUI::OkClick);
    OnClick("L/can", &EditUI::CanClick);
    UpdateGold();
}

// A gold-free piece has no cancel button: it can only be placed.
void EditUI::UpdateGold() {
    const Row<BuildConfig> row = DataManager::Instance().GetBuildConfig(ID);
    if (!transform || !row) return;
    if (row->gold == 0) {
        usegold = 0;
        SetShown("L", false);
        SetShown("R/ok/goldnum", false);
        return;
    }
    // The price depends on how many are already owned, and each kind is counted in its own place:
    // animals by their farm, spirits by BuildUI, house pieces by HouseLogic, the rest on the town
    // map.
    int owned = 0;
    if (row->type == EBuildType::EBuildType_dongwu) {
        owned = FarmLogic::Instance().GetAnimalNum(row->farmid);
    } else if (row->type == EBuildType::EBuildType_shenxiang) {
        owned = TownMap::Current().GetBuildIDNum(70);
    } else if (row->type == EBuildType::EBuildType_jingling) {
        owned = BuildUI::SpiritNum(row->id);
    } else if (row->tag > BuildUI::kHouseTabOffset) {
        owned = HouseLogic::Instance().GetBuildIDNum(row->id);
    } else {
        owned = TownMap::Current().GetBuildIDNum(row->id);
    }
    usegold = BuildUI::Price(*row, owned);
    SetText("R/ok/goldnum", std::to_string(usegold));
    const bool short_of_gold = GameData::Instance().GetGold() < usegold;
    Find<LabelWidget>("R/ok/goldnum").SetColor(short_of_gold ? colors::kRed : colors::kYellow);
}

void EditUI::OkClick() {
    const Row<BuildConfig> row = DataManager::Instance().GetBuildConfig(ID);
    if (!row) return;
    TownMap& town = TownMap::Current();
    if (row->type == EBuildType::EBuildType_ditan) EditManager::Instance().CheckPos(0, 0);
    // EBuildType_diban pieces skip the test of the spot. For the others it comes before the gold
    // test, so a bad spot is what gets reported when both would fail.
    if (row->type != EBuildType::EBuildType_diban && !town.EditCanAdd()) {
        PopWordUI::Instance().Pop(kBadSpot);
        return;
    }
    if (usegold > 0 && GameData::Instance().GetGold() < usegold) {
        PopWordUI::Instance().Pop(kTooLittleGold);
        return;
    }
    // A free piece arrives here with usegold 0, so it spends nothing.
    GameData::Instance().UseGold(usegold);
    town.EditOK();
}

void EditUI::CanClick() {
    CloseUI();
    BuildUI::Instance().CloseUI();
    MainUI::Instance().Show();
    TownMap::Current().EditCan();
}

}  // namespace foothill
