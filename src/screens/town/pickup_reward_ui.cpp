/*
 * Handles two pick-up pop-ups whose buttons offer a plain reward or a larger one for an
 * advertisement. The base class runs the buttons, the shrinking and the delayed close, and calls
 * the virtual Take for the reward itself. Both paths pay before the box starts to shrink, so the
 * payment does not depend on the animation.
 */
#include "screens/town/pickup_reward_ui.h"

#include "core/ad_manager.h"
#include "core/audio_tools.h"
#include "core/timer.h"
#include "data/player/game_data.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr char kCoinSound[] = "coin_drop1_soundpkg";

}  // namespace

void PickupRewardUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/Button", &PickupRewardUI::TakePlain);
    OnClick("info/Button2", &PickupRewardUI::WatchAd);
}

void PickupRewardUI::TakePlain() {
    Take(false);
    ShrinkAway();
}

// The reward arrives only if the advertisement pays out; the box may have gone meanwhile.
void PickupRewardUI::WatchAd() {
    if (!AdManager::Instance()) return;
    // Take runs first and without a condition, so the reward is paid even if the panel has gone;
    // shrinking needs the panel's nodes and so asks for transform.
    AdManager::Instance()->ShowAd(Action::Fresh([this] {
                                      Take(true);
                                      if (transform) ShrinkAway();
                                  }),
                                  false);
}

void PickupRewardUI::ShrinkAway() {
    SetShown("bg", false);
    if (const Ref<TweenScale> shrink = Child("info").TryGet<TweenScale>()) {
        shrink->from = Vec2(1, 1);
        shrink->to = Vec2(0, 0);
        shrink->ResetToBeginning();
        shrink->PlayForward();
    }
    // The close is timed, not tied to the tween's end, so a box without a TweenScale closes too.
    TimerManager::Instance().Schedule(kCloseDelay, TimerTickCallback::Of(*this, &PickupRewardUI::CloseAfterShrink),
                                      true);
}

void PickupRewardUI::CloseAfterShrink(Timer& timer) {
    TimerManager::Instance().Dispose(timer.onTimerTick);
    // The panel may have closed in another way during the delay.
    if (transform) CloseUI();
}

QianDaiUI& QianDaiUI::Instance() {
    static QianDaiUI* const instance = new QianDaiUI();
    return *instance;
}

void QianDaiUI::Take(bool larger) {
    AudioTools::PlaySound(kCoinSound, 1, 1, false);
    GameData::Instance().AddGold(larger ? kGoldAfterAd : kGold);
}

AxeGoldUI& AxeGoldUI::Instance() {
    static AxeGoldUI* const instance = new AxeGoldUI();
    return *instance;
}

void AxeGoldUI::Take(bool larger) {
    GameData::Instance().Axe_gold_num += larger ? kStrokesAfterAd : kStrokes;
}

}  // namespace foothill
