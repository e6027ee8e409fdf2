/*
 * Runs the town's growth: experience is added, a full bar raises the level, and the rise is
 * announced by message, sound, quest check, gift check and broadcast. Exp counts within the
 * current level, and MaxExp always comes from the table row of that level, so whatever changes
 * Level has to refresh it. The sales counters are independent of both and share only the save
 * record.
 */
#include "data/player/farm_data.h"

#include <fmt/format.h>

#include "core/analytics_mono.h"
#include "core/audio_tools.h"
#include "core/game_event_mgr.h"
#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/ids.h"
#include "data/language.h"
#include "data/player/battle_config.h"
#include "data/player/task_manager.h"
#include "data/player/wrapping.h"
#include "engine/base/fresh_start.h"

namespace foothill {
namespace {

constexpr char kLevelUpSound[] = "ui_levelup2_soundpkg";
constexpr char kLevelUpNews[] = "，扩建小镇，会有更多的勇者到来";

int ExpOfLevel(int level) {
    return DataManager::Instance().GetLevelConfig(level)->exp;
}

std::string LevelText(int level) {
    std::string text = Language::xiaozhendengji;
    // Relies on the mark being there: without it find returns npos, and replace throws
    // std::out_of_range.
    text.replace(text.find("%s"), 2, std::to_string(level));
    return text;
}

}  // namespace

// A new game leaves the town's sales counters as the last run had them.
FarmData::FarmData() {
    // The callback keeps this pointer for later fresh starts, which suits a singleton that stays
    // at one address.
    AtEveryFreshStart([this] { CreateItemNumList.fill(0); });
}

void FarmData::Init() {
    Level = 1;
    Exp = 0;
    MaxExp = ExpOfLevel(Level);
}

void FarmData::AddExp(int num) {
    Exp = WrapAdd(Exp, num);
    if (Exp >= MaxExp) {
        if (Level >= kMaxTownLevel) {
            // At the top level the surplus is dropped and the bar stays full. The early return
            // also skips the quest check and the event.
            Exp = MaxExp;
            return;
        }
        LevelUp();
    }
    if (!TaskManager::Instance().State) TaskManager::Instance().TaskLevelCheck();
    GameEventMgr::Instance().ExecuteEvent(BattleConfig::HeroExp_event);
}

// The order of the announcements is part of the rules: the quest check comes before the gift check.
void FarmData::LevelUp() {
    const int oldMaxExp = MaxExp;
    // Read before anything changes: if the next level has no row, the exception leaves Level, Exp
    // and MaxExp as they were.
    MaxExp = ExpOfLevel(Level + 1);
    ++Level;
    // Only the cost of the level just finished is taken off: with 130 of 100 the town starts the
    // new level at 30.
    Exp = WrapSub(Exp, oldMaxExp);
    const std::string text = LevelText(Level);
    DataPort::Current().PopLevel(text);
    AnalyticsMono::SetLevel(Level);
    AudioTools::PlaySound(kLevelUpSound, 1, 1, false);
    TaskManager::Instance().TaskLevelCheck();
    DataPort::Current().CheckGift();
    DataPort::Current().AddBroadcastMsg(text + kLevelUpNews, true);
}

float FarmData::GetExpBarValue() const {
    return static_cast<float>(Exp) / static_cast<float>(MaxExp);
}

void FarmData::AddCreateItemNum(int id) {
    if (id < 0 || id >= kCounterCount) return;
    CreateItemNumList[static_cast<std::size_t>(id)] = WrapAdd(CreateItemNumList[static_cast<std::size_t>(id)], 1);
}

void FarmData::Save(BinaryWriter& writer) const {
    writer.WriteInt(Level);
    writer.WriteInt(Exp);
    // No count is written, so kCounterCount is part of the save format.
    for (const int counter : CreateItemNumList) writer.WriteInt(counter);
}

void FarmData::Load(BinaryReader& reader) {
    const int stored = reader.ReadInt();
    Level = stored < 2 ? 1 : stored;
    Exp = reader.ReadInt();
    // Not in the record, so it is derived again from the corrected level.
    MaxExp = ExpOfLevel(Level);
    for (int& counter : CreateItemNumList) counter = reader.ReadInt();
}

}  // namespace foothill
