/*
 * Runs the title menu, the list of save slots and the start screen that fades away. The menu loads
 * the player's state on its first opening and keeps its diamond count current through an event.
 * The slot list reads each existing save into the shared team and map records, first to caption
 * its row and again when the player picks it. Buttons carry their slot number as an id, which the
 * click handlers read back. Picking a readable slot fades over to the town and closes both the
 * list and the menu.
 */
#include "screens/system/login_ui.h"

#include <filesystem>
#include <string>
#include <tuple>

#include "core/callback.h"
#include "core/game_event_mgr.h"
#include "data/player/battle_config.h"
#include "data/player/game_data.h"
#include "data/player/team_data.h"
#include "engine/base/log.h"
#include "screens/battle/battle_ui.h"
#include "screens/system/cheng_jiu_ui.h"
#include "screens/system/game_set_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"
#include "widgets/label_widget.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr char kDiamondLabel[] = "TR/Panel/Button/Label";
constexpr char kDeleteMode[] = "B/info/Sprite1";
constexpr char kDeleteModeLabel[] = "B/info/Sprite1/Button/Label";
constexpr char kSlotGrid[] = "info/Grid";
constexpr char kSlotTemplate[] = "info/item";
constexpr char kDelete[] = "删除";
constexpr char kCancelDelete[] = "取消删除";
constexpr char kConfirmDelete[] = "确定[FF3B57]删除[-]此存档吗？";
const Vec2 kEmptySlotButton{0, -47};

// Registering and unregistering both build their handler here, so the two calls name the same
// object and method.
Callback<const std::any&> DiamondHandler(LoginUI& menu, void (LoginUI::*handler)(const std::any&)) {
    return Callback<const std::any&>::Of(menu, handler);
}

std::string SlotCaption(int n, const std::string& what) {
    return "存档" + std::to_string(n) + ":" + what;
}

}  // namespace

void LoginUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    SetShown("Grid", true);
    OnClick("Grid/new", &LoginUI::NewGame);
    OnClick("Grid/hero", &LoginUI::OpenHero);
    OnClick("Grid/card", &LoginUI::OpenCard);
    OnClick("Grid/chengjiu", &LoginUI::OpenChengjiu);
    OnClick("TR/btn/Button", &LoginUI::OpenSetting);
    // The save file is read on the first opening only. Coming back to the menu later keeps the
    // state in memory instead of putting the file's content over it. With no file yet, the state
    // starts from Init.
    if (bfirstopen) {
        GameData& game = GameData::Instance();
        if (std::filesystem::exists(game.SavePath())) {
            game.Load();
        } else {
            game.Init();
        }
        bfirstopen = false;
    }
    GameEventMgr::Instance().RegisterEvent(BattleConfig::GoldChange_event,
                                           DiamondHandler(*this, &LoginUI::updateDiamond));
    // The event reports later changes only, so the present count has to be shown once here.
    ShowDiamond();
}

// Takes back the registration made in Awake, so that each opening of the menu is matched by one
// removal.
void LoginUI::Destroy() {
    UILogicBase::Destroy();
    GameEventMgr::Instance().UnRegisterEvent(BattleConfig::GoldChange_event,
                                             DiamondHandler(*this, &LoginUI::updateDiamond));
}

void LoginUI::Open() {
    PopWordUI::Instance().Open();
    PanelManager::Instance().CreatePanel(EUILogicType::LoginUI);
}

void LoginUI::NewGame() {
    LoadGameUI::Instance().Open();
}

void LoginUI::OpenChengjiu() {
    ChengJiuUI::Instance().Open();
}

void LoginUI::OpenSetting() {
    GameSetUI::Instance().Open();
}

void LoginUI::updateDiamond(const std::any& /*data*/) {
    ShowDiamond();
}

void LoginUI::ShowDiamond() {
    // There may be no panel when the event comes in, and then there is no label to write to.
    if (!gameObject) return;
    Find<LabelWidget>(kDiamondLabel).SetText(std::to_string(GameData::Instance().GetDiamond()));
}

// Builds one row for each slot from a template, numbered from 1. A slot whose file is missing or
// unreadable gets the empty look, but its buttons are bound all the same.
void LoadGameUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("B/info/Sprite2/Button", &LoadGameUI::Close);
    deleteState = false;
    Node& grid = Child(kSlotGrid);
    Node& item = Child(kSlotTemplate);
    for (int n = 1; n <= kSlots; ++n) {
        Node& row = AddGridCell(grid, item, n);
        row.SetScale({1, 1});
        // LoadSlot puts this slot's data into the shared records, and SetTeamInfo reads the map
        // number from there, so the two must stay together. After the loop the records hold the
        // last slot that could be read, not one the player chose.
        if (SlotExists(n) && LoadSlot(n)) {
            SetTeamInfo(row, n);
        } else {
            SetLoadNull(row, n);
        }
        Node& load = *row.Find("Sprite1/Button");
        Node& remove = *row.Find("Sprite2/Button");
        UIBindingBase::SetButtonID(load, n);
        UIBindingBase::SetButtonID(remove, n);
        mono->AddClick(load, [this](Node& button) { CundangClick(button); });
        mono->AddClick(remove, [this](Node& button) { shanchuComfim(button); });
    }
    // The template is hidden only when all rows have been made from it, and the grid is arranged
    // after that.
    item.SetActive(false);
    RepositionGrid(grid);
    // The test looks at files, not at whether they could be read, so delete mode is also offered
    // when the only save is unreadable.
    if (AnySlotExists()) {
        OnClick("B/info/Sprite1/Button", &LoadGameUI::shanchuClick);
    } else {
        SetShown(kDeleteMode, false);
    }
}

void LoadGameUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::LoadGameUI);
}

bool LoadGameUI::SlotExists(int n) {
    return std::filesystem::exists(TeamData::Instance().SlotPath(n));
}

bool LoadGameUI::AnySlotExists() {
    for (int n = 1; n <= kSlots; ++n) {
        if (SlotExists(n)) return true;
    }
    return false;
}

// A slot that cannot be read is shown as empty; its file stays, so that it can still be deleted, and the team and
// map records keep what they held before the failed read.
bool LoadGameUI::LoadSlot(int n) {
    TeamData& team = TeamData::Instance();
    MapData& map = MapData::Instance();
    // The tuple holds copies of the six values, not references, so a Load that throws half way can
    // be undone in the catch block by assigning them back through std::tie.
    const auto kept =
        std::tuple(team.randomseed, team.gold, team.HeroDataList, map.mapID, map.mapConfigID, map.mapProgress);
    team.TeamIndex = n;
    try {
        team.Load();
        return true;
    } catch (const std::exception& failure) {
        std::tie(team.randomseed, team.gold, team.HeroDataList, map.mapID, map.mapConfigID, map.mapProgress) = kept;
        Log::Error("存档" + std::to_string(n) + " cannot be read: " + failure.what());
        return false;
    }
}

// Shows the map number from the shared records, so it is right only directly after this slot was
// loaded.
void LoadGameUI::SetTeamInfo(Node& row, int n) {
    row.Get<LabelWidget>("Label").SetText(SlotCaption(n, "地牢" + std::to_string(MapData::Instance().mapID)));
    row.Find("Sprite1")->SetActive(true);
    row.Find("Sprite2")->SetActive(false);
}

void LoadGameUI::SetLoadNull(Node& row, int n) {
    row.Get<LabelWidget>("Label").SetText(SlotCaption(n, "空"));
    row.Find("Grid")->SetActive(false);
    row.Find("Sprite1")->SetPosition(kEmptySlotButton);
    row.Get<LabelWidget>("Sprite1/Button/Label").SetText("创建");
    row.Find("Sprite1")->SetActive(true);
    row.Find("Sprite2")->SetActive(false);
}

void LoadGameUI::SetDeleteLabel(const char* text) {
    Find<LabelWidget>(kDeleteModeLabel).SetText(text);
}

// Switches delete mode on and off. The first tap swaps each saved slot's load button for its
// delete button and offers to cancel; the second tap swaps them back. Slots without a file are
// skipped and keep their create button.
void LoadGameUI::shanchuClick() {
    const bool leaving = deleteState || !AnySlotExists();
    // Once the last save has been deleted there is nothing left to switch, so the mode and its
    // label simply go back to the start.
    if (!AnySlotExists()) {
        deleteState = false;
        SetDeleteLabel(kDelete);
        return;
    }
    deleteState = !leaving;
    SetDeleteLabel(leaving ? kDelete : kCancelDelete);
    for (int n = 1; n <= kSlots; ++n) {
        if (!SlotExists(n)) continue;
        Node& row = Child(std::string(kSlotGrid) + "/" + std::to_string(n));
        row.Find("Sprite1")->SetActive(leaving);
        row.Find("Sprite2")->SetActive(!leaving);
    }
}

void LoadGameUI::shanchuComfim(Node& button) {
    const int n = UIBindingBase::GetButtonID(button);
    // The slot number is copied into the callback, which runs only when the question is answered.
    MessageBoxUI::Instance().OpenMassageConfim(kConfirmDelete, [this, n](bool confirmed) {
        if (!confirmed) return;
        std::error_code ignored;
        // The overload with an error code does not throw when the file cannot be removed.
        std::filesystem::remove(TeamData::Instance().SlotPath(n), ignored);
        // The list may have been closed before the answer, and then there is no row to change.
        if (gameObject) SetLoadNull(Child(std::string(kSlotGrid) + "/" + std::to_string(n)), n);
    });
}

void LoadGameUI::CundangClick(Node& button) {
    const int n = UIBindingBase::GetButtonID(button);
    SelectTeamIndex = n;
    // The file test comes first, so no load is tried on an empty slot. The save is read again
    // because the records may still hold a later slot from when the list was built.
    if (!SlotExists(n) || !LoadSlot(n)) return;
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    // The town and battle panels are opened before the list and the menu are closed. The callback
    // uses no member, as it closes its own screen.
    RunOnceAfter(kTownDelay, [] {
        MainUI::Open();
        BattleUI::Instance().Open();
        PanelManager::Instance().ClosePanel(EUILogicType::LoadGameUI);
        PanelManager::Instance().ClosePanel(EUILogicType::LoginUI);
    });
}

void LoadGameUI::Close() {
    PanelManager::Instance().ClosePanel(EUILogicType::LoadGameUI);
}

void StartGameUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("next", &StartGameUI::StartGame);
}

// Fades the panel from opaque to clear and closes it after kCloseDelay. The end values are set
// before the tween is reset, so the playback starts from them.
void StartGameUI::StartGame() {
    auto& fade = gameObject->Get<TweenAlpha>();
    fade.from = 1;
    fade.to = 0;
    fade.ResetToBeginning();
    fade.PlayForward();
    RunOnceAfter(kCloseDelay, [this, panel = gameObject] {
        if (panel) CloseUI();
    });
}

}  // namespace foothill
