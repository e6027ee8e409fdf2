/*
 * Pays a waiting level gift in gold for one tap on the box, then closes the screen after a delay.
 * Awake clears the flag that lets OpenGift pay once per opening. OpenGift starts the effect, the
 * coins and the fade, and leaves the closing to a timer, whose handler closes the panel before the
 * top bar looks again for gifts.
 */
#include "screens/town/open_gift_ui.h"

#include "core/ad_manager.h"
#include "core/global_function.h"
#include "core/timer.h"
#include "data/language.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/platform/prefs.h"
#include "engine/scene/node_template.h"
#include "screens/town/top_menu_ui.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/panel_manager.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr int kTapTheGift = 1236;
constexpr char kEffect[] = "opengift_effectpkg";

}  // namespace

void OpenGiftUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::OpenGiftUI);
}

void OpenGiftUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    bopen = false;
    Child("gift").SetPosition({0, kBoxStartY});
    OnClick("gift", &OpenGiftUI::OpenGift);
    SetShown("tip", false);
    SetText("tip2", Language::GetLanguage(kTapTheGift));
}

void OpenGiftUI::OpenGift() {
    // The box stays on screen until the timer fires, so later taps must end here or they would pay
    // again.
    if (bopen) return;
    SetShown("tip2", false);
    bopen = true;
    ShowEffect();
    // A stored tag of 3 pays 100 * 3 + 200 = 500; with nothing stored the default of 1 pays 300.
    const int gold = kGoldPerGift * Prefs::GetInt(GlobalFunction::LevelGifttag, 1) + kBaseGold;
    GameData::Instance().AddGold(gold);
    SetShown("tip", true);
    SetText("tip", "+" + std::to_string(gold));
    // The gold is already added by now, so without an open top bar only the flying coins are left
    // out.
    if (TopMenuUI::Instance().transform) BurstCoins(kCoins, Child("gift"), TopMenuUI::Instance().GoldIcon());
    GlobalFunction::AddLevelGiftTag();
    TimerManager::Instance().Schedule(kCloseDelay, TimerTickCallback::Of(*this, &OpenGiftUI::CloseAfterGift), true);
    if (const Ref<TweenAlpha> fade = Child("gift").TryGet<TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

// The effect may arrive after the box has closed; then there is nothing to show it on.
void OpenGiftUI::ShowEffect() {
    // The callback holds a Ref to the box rather than this screen, and tests it once the asset
    // arrives.
    mono->LoadAsset(kEffect, [gift = Ref<Node>(Child("gift"))](const std::shared_ptr<Asset>& asset) {
        const auto effect = std::dynamic_pointer_cast<NodeTemplate>(asset);
        if (!gift || !effect) return;
        Node& shown = effect->Instantiate(gift);
        shown.SetScale(kEffectScale);
        shown.SetPosition({0, 0});
    });
}

void OpenGiftUI::CloseAfterGift(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    CloseUI();
    TopMenuUI::Instance().CheckGift();
    if (FarmData::Instance().Level > kLevelForInterstitial && AdManager::Instance()) AdManager::Instance()->ShowInst();
}

}  // namespace foothill
