#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "data/player/fish_tank_data.h"
#include "data/player/game_data.h"
#include "engine/base/binary.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "world/house/house_build_item.h"
#include "world/house/house_logic.h"

namespace foothill {

namespace {

struct Piece {
    int id;
    int uid;
    int column;
    int row;
};

// The show house's built-in furniture, which it never saves.
constexpr Piece kShowFurniture[] = {
    {2001, 1, 0, 1}, {2004, 2, 1, 0}, {2005, 2, 2, 0}, {2005, 2, 3, 0}, {2006, 2, 5, 0}, {2011, 2, 6, 0},
    {2002, 2, 6, 1}, {2003, 2, 8, 4}, {2003, 2, 8, 5}, {2002, 2, 7, 4}, {2002, 2, 9, 4}, {2002, 2, 7, 5},
    {2002, 2, 9, 5}, {2102, 2, 1, 1}, {2100, 2, 5, 7}, {2008, 2, 7, 0}, {2009, 2, 8, 0}, {2010, 2, 9, 0},
};

constexpr int kFallbackBed = 2001;
// Far beyond any room; a damaged file's tiles are held to it so that their arithmetic stays defined.
constexpr int kFarTile = 1 << 20;
constexpr int kFallbackBedUid = 49;
constexpr int kFallbackDoor = 2007;
constexpr int kFallbackDoorUid = 1;

}  // namespace

std::string HouseLogic::FilePath() const {
    return foothill::FilePath::GetDataFilePath(FileName + std::to_string(HouseID), false);
}

// Replaced whole with the player file, so that a failed write leaves the last pair; the failure still reaches the
// caller. The show house is never saved, and from it the player file goes alone.
void HouseLogic::Save() {
    GameData& game = GameData::Instance();
    if (HouseID == kShowHouse) {
        game.Save();
        return;
    }
    BinaryWriter writer;
    writer.WriteInt(uid);
    writer.WriteInt(static_cast<int>(BuildList.size()));
    for (const auto& piece : BuildList) {
        writer.WriteInt(piece->ID);
        writer.WriteInt(piece->UID);
        writer.WriteInt(static_cast<int>(piece->PosTile.x));
        writer.WriteInt(std::abs(static_cast<int>(piece->PosTile.y)));
    }
    writer.WriteInt(DibanID);
    writer.WriteInt(static_cast<int>(TankDataList.size()));
    for (const auto& tank : TankDataList) tank->Save(writer);
    FileUtils::ensureFolder(FilePath());
    const NewFile house{FilePath(), writer.Bytes()};
    game.SaveWith({&house, 1});
}

// A house that is there but cannot be read is held: the room starts as a new one would and is never saved over it.
void HouseLogic::Load() {
    const std::string path = FilePath();
    std::string bytes;
    try {
        bytes = ReadRegularFile(path);
    } catch (const std::system_error& failure) {
        if (!IsMissingFile(failure)) {
            Log::Error("house file {} cannot be read, so it is kept as it is: {}", path, failure.what());
            HoldFile(path);
        }
        uid = kFirstUid;
        if (HouseID == kShowHouse) LoadShowHouse();
        if (HouseID == kFallbackHouse) LoadFallbackHouse();
        return;
    }
    ReadFile(bytes);
}

void HouseLogic::LoadShowHouse() {
    for (const Piece& entry : kShowFurniture) {
        auto piece = std::make_shared<HouseBuildItem>(entry.id, entry.uid);
        piece->PosTile = {static_cast<float>(entry.column), static_cast<float>(entry.row)};
        piece->LoadAndInstance();
        BuildList.push_back(std::move(piece));
    }
}

void HouseLogic::LoadFallbackHouse() {
    const int doorColumn = houseConfig->w - 2;
    for (const Piece entry :
         {Piece{kFallbackBed, kFallbackBedUid, 0, 0}, Piece{kFallbackDoor, kFallbackDoorUid, doorColumn, 0}}) {
        auto piece = std::make_shared<HouseBuildItem>(entry.id, entry.uid);
        piece->PosTile = {static_cast<float>(entry.column), static_cast<float>(entry.row)};
        piece->LoadAndInstance();
        BuildList.push_back(std::move(piece));
    }
}

// Two guarded parts: what was read before a failure stays, whether furniture or tanks, and the damaged bytes are kept
// aside before the next save can overwrite them.
void HouseLogic::ReadFile(const std::string& bytes) {
    BinaryReader reader(bytes);
    try {
        uid = reader.ReadInt();
        const int count = reader.ReadInt();
        BuildList.clear();
        for (int i = 0; i < count; ++i) {
            const int id = reader.ReadInt();
            const int pieceUid = reader.ReadInt();
            auto piece = std::make_shared<HouseBuildItem>(id, pieceUid);
            const int column = reader.ReadInt();
            const int row = reader.ReadInt();
            piece->PosTile = {static_cast<float>(std::clamp(column, -kFarTile, kFarTile)),
                              static_cast<float>(std::clamp(row, -kFarTile, kFarTile))};
            piece->LoadAndInstance();
            BuildList.push_back(std::move(piece));
        }
        DibanID = reader.ReadInt();
    } catch (const std::exception& error) {
        Log::Error(std::string("house file furniture: ") + error.what());
        KeepDamagedBytes(FilePath(), bytes);
        return;
    }
    TankDataList.clear();
    try {
        const int tanks = reader.ReadInt();
        for (int i = 0; i < tanks; ++i) {
            auto tank = std::make_shared<FishTankData>();
            tank->Load(reader);
            TankDataList.push_back(tank);
            if (const auto piece = GetBuildItem(tank->UID)) piece->TankData = tank;
        }
    } catch (const std::exception& error) {
        Log::Error(std::string("house file tanks: ") + error.what());
        KeepDamagedBytes(FilePath(), bytes);
    }
}

}  // namespace foothill
