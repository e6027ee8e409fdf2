/*
 * Fills a pop-up with one cell for each reward and takes it away with a short shrink. Open stores
 * the list and the advertisement flag before it asks for the panel, because Awake calls FillList,
 * which reads the list. Close starts the shrink and a timer, and CloseAfterShrink then closes the
 * panel and, if the flag is set, asks for an advertisement.
 */
#include "screens/town/get_item_pop_ui.h"

#include <string>

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/data_manager.h"
#include "data/language.h"
#include "data/tables/item_records.h"
#include "engine/base/log.h"
#include "ui/framework/grid_fill.h"
#include "ui/framework/item_icon.h"
#include "ui/framework/label_text.h"
#include "ui/framework/panel_manager.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr int kRewardsText = 1239;
constexpr int kDiamondsText = 1242;
constexpr char kDiamondSprite[] = "zuanshi";
constexpr Vec2 kDiamondSize{50, 42};
constexpr char kOpenSound[] = "ui_dianji_soundpkg";

bool IsDiamonds(const RewardData& reward) {
    return reward.type == RewardData::kCurrency && reward.id == RewardData::kDiamonds;
}

}  // namespace

// The type is written with its namespace because the member RewardData has the same name and would
// be found first.
void GetItemPopUI::Open(std::vector<foothill::RewardData> data, bool b) {
    RewardData = std::move(data);
    bshowad = b;
    AudioTools::PlaySound(kOpenSound, 1, 1, false);
    PanelManager::Instance().CreatePanel(EUILogicType::GetItemPopUI);
}

void GetItemPopUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    SetText("info/name", Language::GetLanguage(kRewardsText));
    OnClick("bg", &GetItemPopUI::Close);
    FillList();
}

void GetItemPopUI::FillList() {
    Node& item = Child("info/item");
    Node& grid = Child("info/Grid");
    // The copies are not switched on one by one, so the template is active while they are made. It
    // goes off again before the grid is laid out.
    item.SetActive(true);
    for (const foothill::RewardData& reward : RewardData) {
        Node& cell = item.Clone(grid);
        cell.SetScale(1);
        ShowReward(cell, reward);
    }
    item.SetActive(false);
    RepositionGrid(grid);
}

// A reward naming an item that the table lacks is logged and left out.
void GetItemPopUI::ShowReward(Node& cell, const foothill::RewardData& reward) {
    if (IsDiamonds(reward)) {
        auto& picture = cell.Get<Sprite>("sp");
        picture.SetSprite(kDiamondSprite);
        picture.SetSize(kDiamondSize);
        SetLabelText(cell.Child("num"), "x" + std::to_string(reward.num));
        SetLabelText(cell.Child("name"), Language::GetLanguage(kDiamondsText));
        return;
    }
    if (reward.type != RewardData::kItem) return;
    const auto row = DataManager::Instance().GetItemConfig(reward.id);
    if (!row) {
        Log::Error("RewardData[i].id ={}", reward.id);
        cell.SetActive(false);
        return;
    }
    ShowItemIcon(cell.Get<Sprite>("sp"), reward.id);
    SetLabelText(cell.Child("name"), row->name);
    SetLabelText(cell.Child("num"), "x" + std::to_string(reward.num));
}

void GetItemPopUI::Close() {
    // With the background hidden there is nothing left to tap, so a second tap cannot start
    // another close.
    SetShown("bg", false);
    if (const Ref<TweenScale> shrink = Child("info").TryGet<TweenScale>()) {
        // The ends are set first, then the tween is rewound and played, so it runs from full size
        // down to nothing.
        shrink->from = Vec2(1, 1);
        shrink->to = Vec2(0, 0);
        shrink->ResetToBeginning();
        shrink->PlayForward();
    }
    TimerManager::Instance().Schedule(kCloseDelay, TimerTickCallback::Of(*this, &GetItemPopUI::CloseAfterShrink), true);
}

void GetItemPopUI::CloseAfterShrink(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    // The panel may already be gone when the timer fires; the advertisement does not depend on it.
    if (transform) CloseUI();
    if (bshowad && AdManager::Instance()) AdManager::Instance()->ShowInst();
}

}  // namespace foothill
