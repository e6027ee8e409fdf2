// The current quest of the town's one chain of quests.
#pragma once

#include "core/singleton.h"
#include "data/enums.h"
#include "data/tables/row.h"
#include "engine/base/binary.h"

namespace foothill {

class TaskManager : public Singleton<TaskManager> {
public:
    // Whether there is a reward to claim.
    bool BTaskGet() const { return ID > 0 && State; }
    // Pays the reward and moves on to the next quest.
    void TaskGet();

    // The town reports what happens; each marks the quest done when that is what it asks for.
    void TaskBuildCheck(int id);
    void TaskFarmCheck();
    void TaskJinglingCheck();
    void TaskLevelCheck();
    void TaskCheck(ETaskType type);

    // The current quest's row; none when the chain has ended or the id has no row.
    Row<TaskConfig> Current();

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int ID = 0;
    bool State = false;  // done, but not yet claimed

private:
    bool IsOpen(ETaskType type);
    void MarkDone();
};

}  // namespace foothill
