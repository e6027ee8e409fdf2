// The HUD's per-frame action, its frame-rate watchdog, arrange mode and the focus hooks.
#include "core/app_main.h"
#include "core/timer.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_msg.h"
#include "screens/town/main_ui.h"
#include "ui/framework/panel_lookup.h"
#include "world/town/farm_logic.h"
#include "world/town/town_map.h"

namespace foothill {

void MainUI::Tick() {
    TownMap::Current().Tick();
    if (TownMap::Current().FarmState() != EFarmState_normal) return;
    HeroMsgMnanger::Instance().Update();
    FinishExpedition();
    WatchFrameRate();
}

// While the notice is open it settles the expedition itself; the marker shows either way.
void MainUI::FinishExpedition() {
    FubenData& fuben = FubenData::Instance();
    if (fuben.State != EFubenState::UnderWay) return;
    if (GameData::GetCurrentSecond() - fuben.StartTime <= fuben.UseTime) return;
    if (!PanelExists(EUILogicType::FubenInfoUI)) {
        fuben.CalculateResult();
        fuben.State = EFubenState::ResultReady;
    }
    SetGaoshiban(true);
}

void MainUI::WatchFrameRate() {
    if (AppMain::ScreenScale == kHighestQuality) {
        if (!CloseWatchdogSecond() || outFpsNum < kSlowSecondsToLowerQuality) return;
        if (AppMain::Exists()) AppMain::Singleton().setDesignContentScale(kHighestQuality - 1);
    } else if (TownMap::Current().ReadyIconsPulse()) {
        if (!CloseWatchdogSecond() || outFpsNum < kSlowSecondsToStopPulse) return;
        TownMap::Current().StopReadyIconsPulse();
    }
}

// Counts this frame; at the end of a watchdog second, counts it as good or slow. Whether a second ended.
bool MainUI::CloseWatchdogSecond() {
    ++freamCount;
    const float now = TimeControl::GetTime();
    if (now < lastTime + 1.0f) return false;
    lastTime = now;
    outFpsNum = freamCount >= kGoodFrames ? 0 : outFpsNum + 1;
    freamCount = 0;
    return true;
}

void MainUI::BianjiClick() {
    const EFarmState state = TownMap::Current().FarmState();
    if (state == EFarmState_normal) {
        EnterArrange();
    } else if (state == EFarmState_Bianji) {
        LeaveArrange();
    }
}

void MainUI::EnterArrange() {
    SetShown("BR", false);
    SetShown("Right", false);
    TrySave([] { TownMap::Current().Save(); });
    TownMap::Current().ChangeState(EFarmState_Bianji);
    UpdateBianjiTip(1);
    SetShown("TR/right/bianji/Label2", true);
    SetShown("TR/right/seting", false);
    TownMap::Current().SetCameraSize(kArrangeCameraSize);
    SetShown("TR/right/team", false);
}

void MainUI::LeaveArrange() {
    SetShown("TR/right/bianji/Label2", false);
    Show();
    TownMap::Current().BianjiEnd();
    UpdateBianjiTip(0);
    SetShown("TR/right/del", false);
    SetShown("TR/right/change", false);
    SetShown("TR/right/seting", true);
    TownMap::Current().ReSetNormalSize();
}

// A full disk must not stop the town, so a failed save is only logged.
void MainUI::Onpause() {
    if (!transform) return;
    TrySave([] { TownMap::Current().Save(); });
}

void MainUI::TimeCheck(bool hasFocus) {
    if (!transform) return;
    if (!hasFocus) {
        backtime = GameData::GetCurrentTime();
    } else if (backtime > 0) {
        TownMap::Current().CheckBackGold(backtime);
    }
}

}  // namespace foothill
