// Leaving the town for the mine.
#include "core/timer.h"
#include "data/player/game_data.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {

namespace {

// Saves game and town, starts the fade, records which mine and layer to enter, and lets a timer
// swap the town for the mine's HUD. The ids go to both MineLogic and GameData.
constexpr float kFadeSeconds = 1.2F;
constexpr float kLeaveAfter = 0.4F;

}  // namespace

void FarmLogic::GoToKD(int mineId, int mineUid, int layer) {
    // This save is taken before the new mine ids are written to GameData below.
    GameData::Instance().Save();
    Save();
    MinePort::Current().Fade(kFadeSeconds);
    FarmState = EFarmState_null;
    MineLogic& mine = MineLogic::Instance();
    mine.MineMapID = mineId;
    mine.MineMapUID = mineUid;
    mine.MineLayer = layer;
    mine.InType = 1;
    GameData& data = GameData::Instance();
    data.MineMapID = mineId;
    data.MineMapUID = mineUid;
    data.MineMapLayer = layer;
    TimerManager::Instance().Schedule(kLeaveAfter, TimerTickCallback::Fresh([](Timer& timer) {
                                          TimerManager::Instance().Dispose(timer.onTimerTick);
                                          // The town is cleared before its HUD is closed and the
                                          // mine's opened.
                                          FarmLogic::Instance().Clear();
                                          MinePort::Current().CloseTownHud();
                                          MinePort::Current().OpenMineHud();
                                      }),
                                      true);
}

}  // namespace foothill
