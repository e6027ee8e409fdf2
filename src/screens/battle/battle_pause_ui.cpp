/*
 * Slows the game clock when the panel awakes and offers two ways out. Continuing takes the speed
 * from Battlelogic, while ending sets it to 1. Ending then starts the fade and leaves the battle
 * 0.4 seconds later, so the screens change while the fade is still running.
 */
#include "screens/battle/battle_pause_ui.h"

#include "battle/battle_map_logic.h"
#include "battle/battlelogic.h"
#include "engine/platform/clock.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/battle/battle_ui.h"
#include "ui/framework/change_day_effect_ui.h"
#include "ui/framework/panel_manager.h"
#include "ui/framework/ui_timing.h"

namespace foothill {

void BattlePauseUI::Open() {
    PanelManager::Instance().CreatePanel(EUILogicType::BattlePauseUI);
}

void BattlePauseUI::Awake(UIBindingBase& uibase) {
    UILogicBase::Awake(uibase);
    OnClick("info/jixu", &BattlePauseUI::Close);
    Clock::SetTimeScale(kPausedScale);
    OnClick("info/jieshu", &BattlePauseUI::End);
}

void BattlePauseUI::Close() {
    Battlelogic::Instance().SetTimeScale();
    CloseUI();
}

void BattlePauseUI::End() {
    // With both buttons hidden, neither can be pressed again during the wait.
    SetShown("info/jixu", false);
    SetShown("info/jieshu", false);
    // Set before the fade and the delayed leave are started, so neither begins at the paused scale
    // of 0.01.
    Clock::SetTimeScale(1);
    ChangeDayEffectUI::Instance().Open(kFadeSeconds);
    RunOnceAfter(kLeaveDelay, [this] { LeaveBattle(); });
}

// Each step goes on without the ones before it: the exploration HUD or the label may well be missing.
void BattlePauseUI::LeaveBattle() {
    Battlelogic::Instance().ClearBattle();
    BattleUI::Instance().CloseUI();
    BattleMapLogic& map = BattleMapLogic::Instance();
    map.SetGuajiTag(0);
    BattleMainUI::Instance().BattleBack();
    map.ChangeState(EBattleMapState::EBattleMapState_normal);
    if (gameObject) CloseUI();
}

}  // namespace foothill
