/*
 * Lists the stages and opens the notice for the one tapped. GameData's FubenID, the highest stage
 * passed, decides both how a row looks and whether it may be entered. Rows count from 0 and stage
 * ids from 1, so the row equal to FubenID is the next stage. The town HUD is hidden while the list
 * is open and returns with Close.
 */
#include "screens/hero/fuben_ui.h"

#include <algorithm>
#include <string>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/tables/hero_records.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/town/main_ui.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

constexpr char kItem[] = "info/ScrollView/item";
constexpr char kGrid[] = "info/ScrollView/Grid";
constexpr char kSelect[] = "info/ScrollView/select";
constexpr char kOpenRow[] = "bg22";
constexpr char kClosedRow[] = "bg2";
constexpr char kGoldenBox[] = "box2";
constexpr char kLockedText[] = "先通过前置关卡";
constexpr int kBountyStep = 100;

}  // namespace

void FubenUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::FubenUI);
}

void FubenUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("AB/Button", &FubenUI::Close);
    MainUI::Instance().Hide();
    FillStages();
    // The template is hidden after the rows have been made from it.
    SetShown(kItem, false);
}

void FubenUI::FillStages() {
    Node& grid = Child(kGrid);
    const Node& item = Child(kItem);
    for (int k = 0; k < kStageCount; ++k) {
        // The cell number is the stage id, which ItemClick reads back from the row's name.
        Node& row = AddGridCell(grid, item, k + 1);
        row.SetScale(1);
        DrawStage(row, k);
        mono->AddClick(row, [this](Node& go) { ItemClick(go); });
    }
    RepositionGrid(grid);
}

void FubenUI::DrawStage(Node& row, int k) {
    const SceneConfig& stage = DataManager::Instance().GetSceneList()[k];
    SetLabelText(row.Child("Label"), stage.name);
    const int passed = GameData::Instance().FubenID;
    auto& plate = row.Get<Sprite>();
    // With FubenID 3, rows 0 to 2 are passed, row 3 carries the selection marker and later rows
    // look closed. Passed rows return here, before the box is drawn.
    if (k < passed) {
        plate.SetSprite(kOpenRow);
        row.Child("ok").SetActive(true);
        return;
    }
    if (k == passed) {
        // There is a single marker node, moved into the current row; its position and scale are
        // then set relative to that row.
        Node& select = Child(kSelect);
        select.SetParent(row);
        select.SetPosition(Vec2(0));
        select.SetScale(1);
        plate.SetSprite(kOpenRow);
    } else {
        plate.SetSprite(kClosedRow);
        row.Child("ok").SetActive(false);
    }
    if (stage.box != 1) return;
    row.Child("box").SetActive(true);
    if (k > kGoldenBoxRow) row.Child("box").Get<Sprite>().SetSprite(kGoldenBox);
}

// A minigold of 300 and an r of 5 propose 300 + 100 * 5 = 800; anything under kLeastBounty is
// raised to it.
int FubenUI::ProposedBounty(int minigold, int r) {
    const int bounty = minigold + kBountyStep * r;
    return bounty > kLeastBounty ? bounty : kLeastBounty;
}

void FubenUI::ItemClick(Node& row) {
    const int id = std::stoi(row.Name());
    // Passed stages may be entered again. With FubenID 3, stage 4 opens and stage 5 is refused.
    if (id > GameData::Instance().FubenID + 1) {
        PopWordUI::Instance().Pop(kLockedText, 0);
        return;
    }
    FubenData& expedition = FubenData::Instance();
    // The old expedition is cleared before the new bounty is stored, and the bounty must be in
    // place before the notice opens and displays it.
    expedition.Clear();
    const int r = BattleFuncion::GetRandom(5, 6);
    const auto stage = DataManager::Instance().GetSceneConfig(id);
    expedition.XSGold = ProposedBounty(stage ? stage->minigold : 0, r);
    FubenInfoUI::Instance().Open(id);
}

void FubenUI::Close() {
    MainUI::Instance().Show();
    CloseUI();
}

}  // namespace foothill
