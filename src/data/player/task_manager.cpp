/*
 * Follows the one current quest from open to done to claimed. The town's reports go through the
 * check methods, which set State when the quest's type, and for some its value, fits. TaskGet then
 * pays, steps to `nextid` and judges the new quest at once against the town as it stands. Save
 * keeps the id and State; the row is looked up afresh whenever it is needed.
 */
#include "data/player/task_manager.h"

#include "data/data_manager.h"
#include "data/data_port.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"

namespace foothill {
namespace {

constexpr int kFirstLevelClaimExp = 7;
constexpr int kClaimExp = 20;
// A new town has 9 crops on its one plot, so "more than 17" means a second plot.
constexpr int kCropsOfOnePlot = 17;
constexpr int kStartingElves = 1;

}  // namespace

// An id of 0 or less, or one without a row, is no quest: a chain ends at any `nextid` of 0 or less.
Row<TaskConfig> TaskManager::Current() {
    if (ID <= 0) return nullptr;
    return DataManager::Instance().GetTaskConfig(ID);
}

bool TaskManager::IsOpen(ETaskType type) {
    // A done quest counts as closed, so repeated reports do not refresh the UI again.
    if (State) return false;
    const Row<TaskConfig> row = Current();
    return row && row->type == type;
}

void TaskManager::MarkDone() {
    State = true;
    DataPort::Current().UpdateTaskUI();
}

void TaskManager::TaskBuildCheck(int id) {
    if (IsOpen(ETaskType::Build) && Current()->value == id) MarkDone();
}

void TaskManager::TaskFarmCheck() {
    if (IsOpen(ETaskType::Field)) MarkDone();
}

void TaskManager::TaskJinglingCheck() {
    if (IsOpen(ETaskType::Elf)) MarkDone();
}

void TaskManager::TaskLevelCheck() {
    if (IsOpen(ETaskType::TownLevel) && FarmData::Instance().Level >= Current()->value) MarkDone();
}

void TaskManager::TaskCheck(ETaskType type) {
    const Row<TaskConfig> row = Current();
    // Compares the type alone and leaves State and `value` aside.
    if (row && row->type == type) MarkDone();
}

void TaskManager::TaskGet() {
    const Row<TaskConfig> claimed = Current();
    if (!claimed) return;
    GameData::Instance().AddGold(claimed->gold);
    // The level is read before the points are added: 7 points on level 1, 20 from level 2 on.
    FarmData::Instance().AddExp(FarmData::Instance().Level < 2 ? kFirstLevelClaimExp : kClaimExp);
    // Must be cleared before the next quest is judged, or that quest would inherit the claimed
    // one's State.
    State = false;
    ID = claimed->nextid;
    if (const Row<TaskConfig> next = Current()) {
        DataPort& town = DataPort::Current();
        bool done = false;
        // What the next quest asks for may have happened already, and then no new report might
        // come. A type without a case here starts undone.
        switch (next->type) {
            case ETaskType::Free:
                done = true;
                break;
            case ETaskType::Build:
                done = town.GetBuildIDNum(next->value) > 0;
                break;
            case ETaskType::TownLevel:
                done = FarmData::Instance().Level >= next->value;
                break;
            case ETaskType::Field:
                // 9 crops leave the quest open; 18, from two plots, complete it.
                done = town.CropCount() > kCropsOfOnePlot;
                break;
            case ETaskType::Elf:
                done = town.JinglingCount() > kStartingElves;
                break;
        }
        // Sets State without MarkDone, since the UI update below runs in either case, also when
        // the chain has ended.
        if (done) State = true;
    }
    DataPort::Current().UpdateTaskUI();
}

void TaskManager::Save(BinaryWriter& writer) const {
    writer.WriteInt(ID);
    writer.WriteBool(State);
}

void TaskManager::Load(BinaryReader& reader) {
    ID = reader.ReadInt();
    State = reader.ReadBool();
}

}  // namespace foothill
