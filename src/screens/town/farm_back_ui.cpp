/*
 * Holds the gold earned while away until the player accepts it, and picks which of two pop-ups
 * presents it. FarmBackUI::Open stores the amount; small amounts go straight to Create, while
 * larger ones pass through ADCheck, which polls on a timer until an advertisement is ready or the
 * checks run out. Create then opens FarmBackUI itself or hands the amount to FarmBackUI2. Nothing
 * is credited before OkClick, so an accepted offer works by changing the gold field that OkClick
 * later pays.
 */
#include "screens/town/farm_back_ui.h"

#include <algorithm>

#include "core/ad_manager.h"
#include "core/global_function.h"
#include "core/timer.h"
#include "data/language.h"
#include "data/player/game_data.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/panel_lookup.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/pop_word_ui.h"
#include "ui/framework/ui_timing.h"

namespace foothill {
namespace {

constexpr int kWelcome = 1131;
constexpr int kWhileAway = 1132;
constexpr int kOK = 1133;
constexpr int kNoDiamonds = 1243;
constexpr int kMultiplied = 132001;

}  // namespace

// A second offer while the pop-up shows replaces the first, and the amount on show follows it.
void FarmBackUI::Open(int d, int i) {
    FarmBackUI& popup = Instance();
    popup.gold = d;
    popup.Index = i;
    popup.adCheckTimes = 0;
    if (popup.transform) popup.ShowGold();
    // 999 gold opens the pop-up at once, while 1000 goes through ADCheck first.
    if (d < kCheckedAmount) {
        popup.Create();
    } else {
        popup.ADCheck();
    }
}

void FarmBackUI::ADCheck() {
    ++adCheckTimes;
    if (!AdManager::Instance() || AdManager::Instance()->bADAvaliable()) {
        Create();
        return;
    }
    // While the logo panel is up the count goes back to 0, so that time does not use up the
    // checks. Without the logo, checks one to eight each schedule another, and the ninth makes the
    // count 9, above kMostChecks, and opens the pop-up with no advertisement ready.
    if (PanelExists(EUILogicType::LogoUI)) {
        adCheckTimes = 0;
    } else if (adCheckTimes > kMostChecks) {
        Create();
        return;
    }
    TimerManager::Instance().Schedule(kCheckSpacing, TimerTickCallback::Of(*this, &FarmBackUI::RecheckLater), true);
}

void FarmBackUI::RecheckLater(Timer& timer) {
    // Each tick disposes of its own timer first, because ADCheck schedules a new one if it has to
    // go on waiting; otherwise the timers would pile up.
    TimerManager::Instance().Dispose(timer.onTimerTick);
    ADCheck();
}

void FarmBackUI::Create() {
    // The amount is tested again because Open also comes here directly with small amounts, which
    // stay with this pop-up whatever bPjGame says.
    if (!GameData::bPjGame || gold < kCheckedAmount) {
        PanelManager::Instance().CreatePanel(EUILogicType::FarmBackUI);
        return;
    }
    FarmBackUI2::Open(gold, Index);
}

void FarmBackUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    ShowGold();
    OnClick("Button", &FarmBackUI::OkClick);
    SetText("infoLabel", Language::GetLanguage(kWelcome));
    SetText("info", Language::GetLanguage(kWhileAway));
    SetText("Button/Label", Language::GetLanguage(kOK));
    OnClick("Button2", &FarmBackUI::ADClick);
    SetShown("Button2", false);
    Child("Button").SetPosition(kLoneButtonAt);
}

void FarmBackUI::ShowGold() {
    SetText("gold", Function::GetNumShowStr(gold));
}

void FarmBackUI::OkClick() {
    GameData::Instance().AddGold(gold);
    if (TopMenuUI::Instance().transform) {
        // One coin flies for each 10 gold, up to 25: 90 gold sends 9 coins, 250 or more sends 25,
        // and less than 10 sends none. The burst is only for show, as the full amount has been
        // added already.
        BurstCoins(std::min(gold / 10, kMostCoins), Child("gold2"), TopMenuUI::Instance().GoldIcon());
    }
    CloseUI();
}

void FarmBackUI::ADClick() {
    if (!AdManager::Instance()) return;
    AdManager::Instance()->ShowAd(Action::Fresh([] { RunOnceAfter(kRewardDelay, [] { Instance().Doubled(); }); }),
                                  false);
}

void FarmBackUI::Doubled() {
    if (!transform) return;
    SetShown("Button2", false);
    Child("Button").SetPosition(kLoneButtonAt);
    gold *= 2;
    ShowGold();
}

void FarmBackUI2::Open(int d, int i) {
    FarmBackUI2& popup = Instance();
    popup.gold = d;
    popup.Index = i;
    PanelManager::Instance().CreatePanel(EUILogicType::FarmBackUI2);
}

void FarmBackUI2::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    Language::ChangLanguage(&*transform);
    ShowGold();
    OnClick("Button", &FarmBackUI2::OkClick);
    SetText("infoLabel", Language::GetLanguage(kWelcome));
    SetText("info", Language::GetLanguage(kWhileAway));
    SetText("Button/Label", Language::GetLanguage(kOK));
    OnClick("Button2", &FarmBackUI2::ADClick);
    SetText("Button2/Label2", Language::GetLanguage(kMultiplied) + "x2");
    SetText("Button3/Label2", Language::GetLanguage(kMultiplied) + "x3");
    const bool offers = gold >= FarmBackUI::kCheckedAmount;
    SetShown("Button2", offers);
    SetShown("Button3", offers);
    if (!offers) Child("Button").SetPosition(FarmBackUI::kLoneButtonAt);
    OnClick("Button3", &FarmBackUI2::DiamondClick);
}

void FarmBackUI2::ShowGold() {
    SetText("gold", Function::GetNumShowStr(gold));
}

void FarmBackUI2::OkClick() {
    GameData::Instance().AddGold(gold);
    if (TopMenuUI::Instance().transform) {
        BurstCoins(std::min(gold / 10, FarmBackUI::kMostCoins), Child("gold2"), TopMenuUI::Instance().GoldIcon());
    }
    CloseUI();
}

void FarmBackUI2::ADClick() {
    if (!AdManager::Instance()) return;
    AdManager::Instance()->ShowAd(
        Action::Fresh([] { RunOnceAfter(FarmBackUI::kRewardDelay, [] { Instance().Multiplied(2); }); }), false);
}

void FarmBackUI2::DiamondClick() {
    // Exactly 5 diamonds are enough; with 4 the message appears and the offer stays open.
    if (GameData::Instance().GetDiamond() <= kDiamondPrice - 1) {
        PopWordUI::Instance().Pop(kNoDiamonds);
        return;
    }
    GameData::Instance().UseDiamond(kDiamondPrice);
    Multiplied(3);
}

void FarmBackUI2::Multiplied(int times) {
    // The advertisement's reward comes after a delay, and by then the player may have closed the
    // pop-up, which leaves nothing to multiply.
    if (!transform) return;
    SetShown("Button2", false);
    SetShown("Button3", false);
    Child("Button").SetPosition(FarmBackUI::kLoneButtonAt);
    // OkClick pays this field, so 1200 gold tripled is shown and paid as 3600.
    gold *= times;
    ShowGold();
}

}  // namespace foothill
