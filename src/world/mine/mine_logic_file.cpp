// The file of one mine layer: the loot lying on it, then the grid.
#include <filesystem>
#include <string>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "engine/base/binary.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "units/player.h"
#include "world/mine/mine_logic.h"
#include "world/mine/mine_map_manager.h"
#include "world/objects/loot_item.h"

namespace foothill {

std::string MineLogic::FilePath() const {
    const std::string name =
        FileName + std::to_string(MineMapID) + "_" + std::to_string(MineMapUID) + "_" + std::to_string(MineLayer);
    return foothill::FilePath::GetDataFilePath(name, false);
}

// Written whole beside the old file and put in its place with the player file, so that a failed write keeps the old
// pair and a stop never leaves the layer's loot both in the bag and on the ground. While the layer is being left
// there is none to save, and the player file goes alone.
void MineLogic::Save() {
    GameData& game = GameData::Instance();
    if (mineState == EMineState_null) {
        game.Save();
        return;
    }
    BinaryWriter writer;
    writer.WriteInt(static_cast<int>(LootItemList.size()));
    for (const auto& loot : LootItemList) {
        writer.WriteInt(loot->ID);
        writer.WriteInt(loot->UID);
        writer.WriteInt(loot->Num);
        writer.WriteInt(static_cast<int>(loot->startPosition.x));
        writer.WriteInt(static_cast<int>(loot->startPosition.y));
    }
    MineMapManager& map = MineMapManager::Instance();
    if (myPlayer) {
        const Vec2 tile = myPlayer->GetTile();
        map.HeroX = static_cast<int>(tile.x);
        map.HeroY = static_cast<int>(tile.y);
    }
    map.Save(writer);
    FileUtils::ensureFolder(FilePath());
    const NewFile layer{FilePath(), writer.Bytes()};
    game.SaveWith({&layer, 1});
}

// A layer that is there but cannot be read is held: a new one is played and never saved over it.
void MineLogic::Load() {
    const std::string path = FilePath();
    std::string bytes;
    try {
        bytes = ReadRegularFile(path);
    } catch (const std::system_error& failure) {
        if (!IsMissingFile(failure)) {
            Log::Error("mine layer {} cannot be read, so it is kept as it is and a new one is made: {}", path,
                       failure.what());
            HoldFile(path);
        }
        MineMapManager::Instance().CreateMap();
        return;
    }
    try {
        ReadFile(bytes);
    } catch (const std::exception& failure) {
        Log::Error("mine layer {} could not be read, a new one is made: {}", path, failure.what());
        if (!bytes.empty()) KeepDamagedBytes(path, bytes);
        MineMapManager::Instance().CreateMap();
    }
}

void MineLogic::ReadFile(const std::string& bytes) {
    BinaryReader reader(bytes);
    LootItemList.clear();
    int leftOut = 0;
    const int count = reader.ReadInt();
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt();
        const int second = reader.ReadInt();
        const int num = reader.ReadInt();
        const int x = reader.ReadInt();
        const int y = reader.ReadInt();
        const Vec3 drop{static_cast<float>(x), static_cast<float>(y), 0};
        if (!DataManager::Instance().GetItemConfig(id)) {
            Log::Error("mine loot of item {} has no row and is left out", id);
            ++leftOut;
            continue;
        }
        auto loot = std::make_shared<LootItem>(id, second);
        loot->Num = num;
        loot->startPosition = drop;
        loot->AttackPos = drop;
        loot->LoadAndInstance();
        LootItemList.push_back(loot);
    }
    MineMapManager::Instance().Load(reader);
    // The next save of the layer would lose what was left out.
    if (leftOut > 0) KeepDamagedBytes(FilePath(), bytes);
}

}  // namespace foothill
