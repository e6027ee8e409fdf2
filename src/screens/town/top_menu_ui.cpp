/*
 * Keeps the top bar in step with the player's gold, experience and health. The logic object
 * outlives its panel: Awake finds the widgets and registers for three change events, Destroy takes
 * the handlers off, and most public updates return early while there is no panel. Events lead to
 * the Update methods, which read the current values from the game data and ignore the event's
 * payload. The bar also passes messages to the ticker, opens the gift and hero screens, and
 * reports where its gold icon is.
 */
#include "screens/town/top_menu_ui.h"

#include <fmt/format.h>

#include "core/audio_tools.h"
#include "core/game_event_mgr.h"
#include "core/global_function.h"
#include "core/timer.h"
#include "data/language.h"
#include "data/named_texts.h"
#include "data/player/battle_config.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/base/fresh_start.h"
#include "engine/platform/prefs.h"
#include "screens/hero/hero_list_ui.h"
#include "screens/town/open_gift_ui.h"
#include "screens/town/ui_broadcast_mono.h"
#include "ui/framework/coin_burst.h"
#include "ui/framework/label_text.h"
#include "ui/framework/message_box_ui.h"
#include "ui/framework/panel_manager.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"
#include "widgets/tween.h"
#include "world/town/town_map.h"

namespace foothill {
namespace {

constexpr int kFaintedInMine = 1173;
constexpr char kCoinSound[] = "coin_drop1_soundpkg";
constexpr char kWelcome[] = "欢迎回来";

// The float as a whole number when it is one, never with an exponent.
std::string PlainNumber(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// The last gain is a time on one engine's clock; the next engine starts with none.
TopMenuUI::TopMenuUI() {
    AtEveryFreshStart([this] {
        lasttime = 0;
        lastnum = 0;
    });
}

void TopMenuUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    goldLabel = Find<LabelWidget>("TR/Panel/Button/Label");
    goldLabel->SetText(Function::GetNumShowStr(GameData::Instance().GetGold()));
    RegisterEvents();
    slider = Find<Slider>("TL/info/tl/Slider");
    tiliEffectSprite = Find<Sprite>("TL/info/tl/Slider/effect");
    UpdateExp();
    UpdateHP();
    const std::string version = GlobalFunction::GetAppVersionName();
    // The version name itself is the key: the first Awake under a version stores 1, and later ones
    // leave it alone.
    if (Prefs::GetInt(version) == 0) Prefs::SetInt(version, 1);
    CheckGift();
    OnClick("TL/info/gift", &TopMenuUI::GiftClick);
    ShowDiamonds();
    broadcastmono = Find<UIBroadcastMono>("T/info");
    // The ticker has to be found first, since AddBroadcastMsg drops a message when there is none.
    AddBroadcastMsg(kWelcome, false);
    OnClick("TL/list/bg", &TopMenuUI::HeroListOpen);
    // The new label has no count yet. Without this reset SetHeroNum would compare with the count
    // from the last panel and skip an equal one.
    lastHeroNum = -1;
    HeroNumLabel = Find<LabelWidget>("TL/list/Label");
}

void TopMenuUI::Destroy() {
    // Each callback is built from the same object and method as in RegisterEvents; a handler added
    // there needs its counterpart here, because Awake registers again for the next panel.
    auto& events = GameEventMgr::Instance();
    events.UnRegisterEvent(BattleConfig::GoldChange_event,
                           Callback<const std::any&>::Of(*this, &TopMenuUI::OnGoldChange));
    events.UnRegisterEvent(BattleConfig::HPChange_event, Callback<const std::any&>::Of(*this, &TopMenuUI::OnHPChange));
    events.UnRegisterEvent(BattleConfig::HeroExp_event, Callback<const std::any&>::Of(*this, &TopMenuUI::OnExpChange));
}

void TopMenuUI::RegisterEvents() {
    auto& events = GameEventMgr::Instance();
    events.RegisterEvent(BattleConfig::GoldChange_event,
                         Callback<const std::any&>::Of(*this, &TopMenuUI::OnGoldChange));
    events.RegisterEvent(BattleConfig::HPChange_event, Callback<const std::any&>::Of(*this, &TopMenuUI::OnHPChange));
    events.RegisterEvent(BattleConfig::HeroExp_event, Callback<const std::any&>::Of(*this, &TopMenuUI::OnExpChange));
}

void TopMenuUI::OnGoldChange(const std::any& /*data*/) {
    UpdateMoney();
}

void TopMenuUI::OnHPChange(const std::any& /*data*/) {
    UpdateHP();
}

void TopMenuUI::OnExpChange(const std::any& /*data*/) {
    UpdateExp();
}

void TopMenuUI::ShowDiamonds() {
    SetShown("TR/Panel/Button2", GameData::bPjGame);
    // Leaving here keeps diamondLabel unset, which is how UpdateMoney knows to skip the diamonds.
    if (!GameData::bPjGame) return;
    diamondLabel = Find<LabelWidget>("TR/Panel/Button2/Label");
    diamondLabel->SetText(std::to_string(GameData::Instance().GetDiamond()));
}

void TopMenuUI::Open() {
    TopMenuUI& bar = Instance();
    if (!bar.transform) {
        PanelManager::Instance().CreatePanel(EUILogicType::TopMenuUI);
        return;
    }
    // A bar that already exists does not run Awake again, so experience and hearts are brought up
    // to date before it is shown.
    bar.UpdateExp();
    bar.UpdateHP();
    bar.gameObject->Show();
}

void TopMenuUI::CheckGift() {
    if (!transform) return;
    SetShown("TL/info/gift", GlobalFunction::BHaveLevelGift());
}

void TopMenuUI::AddBroadcastMsg(std::string info, bool btop) {
    if (!broadcastmono || info.empty()) return;
    broadcastmono->AddBroadcastMsg(std::move(info), btop);
}

void TopMenuUI::SetHeroNum(int n) {
    // An unchanged count costs no text update, so this may be called often. The count is
    // remembered only when a panel is there to show it.
    if (!transform || n == lastHeroNum) return;
    lastHeroNum = n;
    HeroNumLabel->SetText(std::string(Language::yongzhe) + "：" + std::to_string(n));
}

void TopMenuUI::UpdateMoney() {
    if (!transform) return;
    goldLabel->SetText(Function::GetNumShowStr(GameData::Instance().GetGold()));
    if (diamondLabel) diamondLabel->SetText(Function::GetNumShowStr(GameData::Instance().GetDiamond()));
}

void TopMenuUI::UpdateExp() {
    if (!transform) return;
    slider->SetValue(FarmData::Instance().GetExpBarValue());
    SetText("TL/info/tl/lv/Label", std::to_string(FarmData::Instance().Level));
}

Node& TopMenuUI::Heart(int index) const {
    return Child("TL/info/hp/" + std::to_string(index));
}

// Redraws the hearts in three passes: remember the old sprites, set the new ones, then pulse those
// that differ. The pulse therefore marks a change in either direction, and an update that changes
// nothing stays still.
void TopMenuUI::UpdateHP() {
    if (!transform) return;
    const int max = GameData::Instance().GetMaxHp();
    const int hp = GameData::Instance().HP();
    const int hearts = max / kHpPerHeart;
    std::array<std::string, kHeartCount> before;
    for (int j = 0; j < kHeartCount; ++j) {
        // Hearts beyond the maximum are hidden: a maximum of 12 gives 12 / 4 = 3 hearts, so
        // indexes 3 and 4 go.
        Heart(j).SetActive(j < hearts);
        before.at(static_cast<std::size_t>(j)) = Heart(j).Get<Sprite>().SpriteName();
    }
    if (max >= kHpPerHeart) {
        for (int i = 0; i < hearts; ++i) {
            const int left = hp - kHpPerHeart * i;
            // The sprite number is the health left in this heart, from 0 to 4. With 6 health and
            // three hearts, left is 6, 2 and -2, which gives blood_4, blood_2 and blood_0.
            const int quarter = hp < kHpPerHeart * i + kHpPerHeart ? std::max(left, 0) : kHpPerHeart;
            Heart(i).Get<Sprite>().SetSprite("blood_" + std::to_string(quarter));
        }
    }
    for (int k = 0; k < hearts && k < kHeartCount; ++k) {
        Node& heart = Heart(k);
        if (heart.Get<Sprite>().SpriteName() == before.at(static_cast<std::size_t>(k))) continue;
        if (const Ref<TweenScale> pulse = heart.TryGet<TweenScale>()) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        }
    }
    // Only running out of health in the mine leads to the message; the delay leaves the emptied
    // hearts in view for half a second first.
    if (hp <= 0 && GameData::LogicType == EGameLogicType::mine) {
        TimerManager::Instance().Schedule(kMineTipDelay, TimerTickCallback::Of(*this, &TopMenuUI::TipFainted), true);
    }
}

void TopMenuUI::TipFainted(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    // The return to town hangs on the message box's callback, not on this timer.
    MessageBoxUI::Instance().OpenMassageTip(Language::GetLanguage(kFaintedInMine),
                                            [] { TownMap::Current().BackFromMine(); });
}

void TopMenuUI::ShowAddGoldEffLabel(int num) {
    if (!transform) return;
    const float now = TimeControl::GetTime();
    // Gains in quick succession are shown as one sum. With 30 at 10.0 s and 20 at 10.3 s the label
    // reads +50; a gain at 10.9 s is 0.6 s after the last one and starts over. The window runs
    // from the latest gain, so a steady stream keeps adding up.
    lastnum = now - lasttime < kGainWindow ? lastnum + static_cast<float>(num) : static_cast<float>(num);
    lasttime = now;
    Node& label = Child("TR/Panel/Button/efflabel");
    SetLabelText(label, "+" + PlainNumber(lastnum));
    if (const Ref<TweenAlpha> fade = label.TryGet<TweenAlpha>()) {
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

void TopMenuUI::ShowAddGoldEff(int num) {
    if (!transform) return;
    BurstCoins(num, *transform, Child("TR/Panel/Button"));
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
}

Vec2 TopMenuUI::GetGoldPosition3() const {
    return Child("TR/Panel/Button/Sprite").WorldPosition();
}

Vec2 TopMenuUI::GetGoldPosition() const {
    if (!transform) return kGoldPositionWithoutBar;
    // Adds up the local positions from TR down to the icon, so the result is relative to the bar's
    // root and takes no account of scales. GetGoldPosition3 gives the world position instead.
    return Child("TR").Position() + Child("TR/Panel").Position() + Child("TR/Panel/Button").Position() +
           Child("TR/Panel/Button/Sprite").Position();
}

void TopMenuUI::GiftClick() {
    if (GlobalFunction::BHaveLevelGift()) {
        OpenGiftUI::Open();
    } else {
        // The button was still showing although no gift waits, so the tap only brings it up to
        // date.
        CheckGift();
    }
}

void TopMenuUI::HeroListOpen() {
    HeroListUI::Instance().Open();
}

}  // namespace foothill
