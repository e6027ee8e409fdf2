// The tables loaded and a new game started, with the save file in the test's own data folder.
#pragma once

#include "data/player/farm_data.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/task_manager.h"
#include "data/support/tables_test.h"

namespace foothill {

class PlayerTest : public TablesTest {
protected:
    PlayerTest() {
        if (Load() != 1) throw std::runtime_error("the tables did not load");
        game.Init();
    }

    std::string SaveFile() const { return ReadWholeFile(game.SavePath()); }

    GameData& game = GameData::Instance();
    FarmData& farm = FarmData::Instance();
    TaskManager& quests = TaskManager::Instance();
    FubenData& expedition = FubenData::Instance();
};

}  // namespace foothill
