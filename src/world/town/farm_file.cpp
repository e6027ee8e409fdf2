#include "world/town/farm_file.h"

#include <stdexcept>

#include "engine/base/log.h"

namespace foothill {

namespace {

constexpr int kBedKinds[] = {1, 2};

// Far beyond any map. A damaged file's tile beyond it would overflow the pixel arithmetic of what stands there.
constexpr int kFarTile = 1 << 20;

int ReadTile(BinaryReader& reader, std::string_view what) {
    const int tile = reader.ReadInt();
    if (tile < -kFarTile || tile > kFarTile) throw std::out_of_range(fmt::format("{} at tile {}", what, tile));
    return tile;
}

// A negative count is damage, read as an empty list; no memory is reserved from a stored count.
int ReadCount(BinaryReader& reader, std::string_view what) {
    const int count = reader.ReadInt();
    if (count >= 0) return count;
    Log::Error(fmt::format("farm file: {} {}, read as none", count, what));
    return 0;
}

void ReadSprites(BinaryReader& reader, const FarmFileRows& rows, FarmFile& file) {
    const int count = ReadCount(reader, "elves");
    for (int i = 0; i < count; ++i) {
        FarmFileSprite sprite;
        sprite.id = reader.ReadInt();
        if (sprite.id != kElfId && sprite.id != kDroneId)
            throw std::runtime_error(fmt::format("sprite id {}", sprite.id));
        sprite.uid = reader.ReadInt();
        sprite.x = ReadTile(reader, "sprite");
        sprite.y = ReadTile(reader, "sprite");
        const int carried = ReadCount(reader, "carried items");
        for (int k = 0; k < carried; ++k) {
            const int item = reader.ReadInt();
            if (rows.hasItem(item)) {
                sprite.carried.push_back(item);
            } else {
                Log::Error(fmt::format("farm file: carried item {} has no row", item));
            }
        }
        file.sprites.push_back(std::move(sprite));
    }
}

void ReadBuildings(BinaryReader& reader, const FarmFileRows& rows, FarmFile& file) {
    const int count = ReadCount(reader, "buildings");
    for (int i = 0; i < count; ++i) {
        FarmFileBuilding building;
        building.id = reader.ReadInt();
        building.uid = reader.ReadInt();
        building.x = ReadTile(reader, "building");
        building.y = ReadTile(reader, "building");
        building.Level = reader.ReadInt();
        building.WaitHeroNum = reader.ReadInt();
        const auto type = rows.buildType(building.id);
        if (!type) throw std::runtime_error(fmt::format("build id {} has no row", building.id));
        if (*type == kForgeType || *type == kWorkstationType) {
            building.ZhizuoID = reader.ReadInt();
            building.ZhizuoNum = reader.ReadInt();
            if (building.ZhizuoID != 0 && !rows.hasRecipe(building.ZhizuoID)) {
                Log::Error(fmt::format("farm file: recipe {} has no row", building.ZhizuoID));
                building.ZhizuoID = 0;
            }
        }
        if (*type == kLampType) building.LudengType = reader.ReadInt();
        file.buildings.push_back(building);
    }
}

void ReadAnimals(BinaryReader& reader, const FarmFileRows& rows, FarmFile& file) {
    const int count = ReadCount(reader, "animals");
    for (int i = 0; i < count; ++i) {
        FarmFileAnimal animal;
        animal.id = reader.ReadInt();
        animal.uid = reader.ReadInt();
        animal.x = ReadTile(reader, "animal");
        animal.y = ReadTile(reader, "animal");
        animal.ready = reader.ReadInt() == 1;
        animal.currentLootCD = reader.ReadInt();
        animal.LootID = reader.ReadInt();
        if (rows.hasAnimal(animal.id)) {
            file.animals.push_back(animal);
        } else {
            Log::Error(fmt::format("farm file: animal {} has no row", animal.id));
        }
    }
}

void ReadGrowers(BinaryReader& reader, const FarmFileRows& rows, FarmFile& file) {
    const int count = ReadCount(reader, "growers");
    for (int i = 0; i < count; ++i) {
        FarmFileGrower grower;
        grower.id = reader.ReadInt();
        grower.uid = reader.ReadInt();
        grower.owner = reader.ReadInt();
        if (grower.id == kBedGrower) {
            grower.mType = reader.ReadInt();
            if (grower.mType != kBedKinds[0] && grower.mType != kBedKinds[1]) {
                Log::Error(fmt::format("farm file: mushroom kind {}, read as 1", grower.mType));
                grower.mType = kBedKinds[0];
            }
        }
        grower.State = reader.ReadInt();
        grower.x = ReadTile(reader, "grower");
        grower.y = ReadTile(reader, "grower");
        grower.currentTime = reader.ReadInt();
        if (!rows.hasCrop(grower.id)) throw std::runtime_error(fmt::format("grower id {} has no row", grower.id));
        file.growers.push_back(grower);
    }
}

void ReadLoot(BinaryReader& reader, const FarmFileRows& rows, FarmFile& file) {
    const int count = ReadCount(reader, "loot");
    for (int i = 0; i < count; ++i) {
        FarmFileLoot loot;
        loot.id = reader.ReadInt();
        loot.uid = reader.ReadInt();
        loot.Num = reader.ReadInt();
        loot.x = reader.ReadInt();
        loot.y = reader.ReadInt();
        if (rows.hasItem(loot.id)) {
            file.loot.push_back(loot);
        } else {
            Log::Error(fmt::format("farm file: loot item {} has no row", loot.id));
        }
    }
}

}  // namespace

Array2D<int> ReadBlocks(BinaryReader& reader) {
    Array2D<int> open(20, 20);
    const int count = ReadCount(reader, "land blocks");
    for (int i = 0; i < count; ++i) {
        const int id = reader.ReadInt();
        const int row = id / 100;
        const int column = id % 100;
        if (id < 0 || !open.Contains(row, column)) throw std::out_of_range(fmt::format("land block {}", id));
        open(row, column) = 1;
    }
    return open;
}

void WriteBlocks(BinaryWriter& writer, const Array2D<int>& blocks) {
    int count = 0;
    for (int owned : blocks) count += owned == 1 ? 1 : 0;
    writer.WriteInt(count);
    for (int r = 0; r < blocks.Rows(); ++r) {
        for (int c = 0; c < blocks.Columns(); ++c) {
            if (blocks(r, c) == 1) writer.WriteInt(r * 100 + c);
        }
    }
}

FarmFileRead ReadFarmFile(std::string bytes, const FarmFileRows& rows) {
    FarmFileRead read;
    BinaryReader reader(std::move(bytes));
    FarmFile& file = read.file;
    try {
        file.blocks = ReadBlocks(reader);
        read.reached = FarmRecord::kMuid;
        file.MUID = reader.ReadInt();
        read.reached = FarmRecord::kHeroX;
        file.HeroX = reader.ReadInt();
        read.reached = FarmRecord::kHeroY;
        file.HeroY = reader.ReadInt();
        read.reached = FarmRecord::kSaveTime;
        file.LastTime = reader.ReadInt();
        read.reached = FarmRecord::kSprites;
        ReadSprites(reader, rows, file);
        read.reached = FarmRecord::kBuildings;
        ReadBuildings(reader, rows, file);
        read.reached = FarmRecord::kAnimals;
        ReadAnimals(reader, rows, file);
        read.reached = FarmRecord::kGrowers;
        ReadGrowers(reader, rows, file);
        read.reached = FarmRecord::kLoot;
        ReadLoot(reader, rows, file);
        read.reached = FarmRecord::kDone;
    } catch (const std::exception& failure) {
        read.error = failure.what();
    }
    return read;
}

std::string WriteFarmFile(const FarmFile& file, const FarmFileRows& rows) {
    BinaryWriter writer;
    WriteBlocks(writer, file.blocks);
    writer.WriteInt(file.MUID);
    writer.WriteInt(file.HeroX);
    writer.WriteInt(file.HeroY);
    writer.WriteInt(file.LastTime);
    writer.WriteInt(SizeOf(file.sprites));
    for (const auto& sprite : file.sprites) {
        for (int value : {sprite.id, sprite.uid, sprite.x, sprite.y, SizeOf(sprite.carried)}) writer.WriteInt(value);
        for (int item : sprite.carried) writer.WriteInt(item);
    }
    writer.WriteInt(SizeOf(file.buildings));
    for (const auto& b : file.buildings) {
        for (int value : {b.id, b.uid, b.x, b.y, b.Level, b.WaitHeroNum}) writer.WriteInt(value);
        const int type = rows.buildType(b.id).value_or(0);
        if (type == kForgeType || type == kWorkstationType) {
            writer.WriteInt(b.ZhizuoID);
            writer.WriteInt(b.ZhizuoNum);
        }
        if (type == kLampType) writer.WriteInt(b.LudengType);
    }
    writer.WriteInt(SizeOf(file.animals));
    for (const auto& a : file.animals) {
        for (int value : {a.id, a.uid, a.x, a.y, a.ready ? 1 : 0, a.currentLootCD, a.LootID}) writer.WriteInt(value);
    }
    writer.WriteInt(SizeOf(file.growers));
    for (const auto& g : file.growers) {
        for (int value : {g.id, g.uid, g.owner}) writer.WriteInt(value);
        if (g.id == kBedGrower) writer.WriteInt(g.mType);
        for (int value : {g.State, g.x, g.y, g.currentTime}) writer.WriteInt(value);
    }
    writer.WriteInt(SizeOf(file.loot));
    for (const auto& l : file.loot) {
        for (int value : {l.id, l.uid, l.Num, l.x, l.y}) writer.WriteInt(value);
    }
    return writer.Bytes();
}

}  // namespace foothill
