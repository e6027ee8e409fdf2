// A headless mine: the tables, a new game, and the town scene's map with the mine's templates under it.
#pragma once

#include <cmath>
#include <filesystem>
#include <string>

#include "core/battle_funcion.h"
#include "data/player/game_data.h"
#include "engine/base/files.h"
#include "ui/framework/framework_test.h"
#include "units/player.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/loot_item.h"

namespace foothill {

class MineTest : public FrameworkTest {
protected:
    MineTest() {
        LoadTexts();
        GameData::Instance().Init();
        Node& root = Node::Create("MapRoot");
        Assets::Load<NodeTemplate>("scenes/MainScene")->Root().Child("MapRoot/map").Clone(root);
    }

    // Enters a layer of mine 211 the way the mine's HUD does, with the shared generator seeded.
    void Enter(int seed, int layer = 1, int entry = 1) {
        BattleFuncion::SetRandomSeed(seed);
        mine.MineMapID = kDefaultMine;
        mine.MineMapUID = 100;
        mine.MineLayer = layer;
        mine.InType = entry;
        mine.Init();
        Frame(2);
    }

    // Frames with the mine's tick, as its HUD runs it.
    void Play(float seconds) {
        for (int frame = 0; frame < static_cast<int>(std::ceil(seconds * 30)); ++frame) {
            Frame();
            mine.Update();
        }
    }

    void WriteLayerFile(std::string_view bytes) const {
        std::filesystem::create_directories(std::filesystem::path(mine.FilePath()).parent_path());
        ReplaceWholeFile(mine.FilePath(), bytes);
    }

    // The first rock cell that the player could dig from the floor cell to its left.
    static std::pair<int, int> RockRightOfFloor(const MineMapManager& map) {
        for (int row = 3; row < map.height - 3; ++row) {
            for (int column = 3; column < map.width - 3; ++column) {
                if (map.mdata(row, column - 1) <= 9 && map.mdata(row, column) >= kMineRock &&
                    !map.IsEntrance(row, column))
                    return {row, column};
            }
        }
        return {-1, -1};
    }

    void StandOn(int row, int column) {
        ASSERT_TRUE(mine.myPlayer && mine.myPlayer->RootTrans);
        mine.myPlayer->SetPosition(MineMapManager::CellCentre(row, column));
    }

    MineLogic& mine = MineLogic::Instance();
    MineMapManager& map = MineMapManager::Instance();
};

}  // namespace foothill
