// The records of the town file "farm5_", read and written as little-endian 32-bit integers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/binary.h"
#include "engine/base/checked.h"

namespace foothill {

struct FarmFileSprite {
    int id = 0;  // 50 elf, 51 drone
    int uid = 0;
    int x = 0;
    int y = 0;
    std::vector<int> carried;
};

struct FarmFileBuilding {
    int id = 0;
    int uid = 0;
    int x = 0;
    int y = 0;
    int Level = 0;
    int WaitHeroNum = 0;
    int ZhizuoID = 0;
    int ZhizuoNum = 0;
    int LudengType = 0;
};

struct FarmFileAnimal {
    int id = 0;
    int uid = 0;
    int x = 0;
    int y = 0;
    bool ready = false;
    int currentLootCD = 0;
    int LootID = 0;
};

struct FarmFileGrower {
    int id = 0;
    int uid = 0;
    int owner = 0;
    int mType = 0;
    int State = 0;
    int x = 0;
    int y = 0;
    int currentTime = 0;
};

struct FarmFileLoot {
    int id = 0;
    int uid = 0;
    int Num = 0;
    int x = 0;
    int y = 0;
};

// The numbers of the records, in file order.
enum class FarmRecord {
    kBlocks = 1,
    kMuid,
    kHeroX,
    kHeroY,
    kSaveTime,
    kSprites,
    kBuildings,
    kAnimals,
    kGrowers,
    kLoot,
    kDone,
};

struct FarmFile {
    Array2D<int> blocks;  // [block row, block column], 1 owned
    int MUID = 0;
    int HeroX = 0;
    int HeroY = 0;
    int LastTime = 0;
    std::vector<FarmFileSprite> sprites;
    std::vector<FarmFileBuilding> buildings;
    std::vector<FarmFileAnimal> animals;
    std::vector<FarmFileGrower> growers;
    std::vector<FarmFileLoot> loot;
};

// What the reader needs of the tables: the type of a build id (none without a row), and which rows exist.
struct FarmFileRows {
    std::function<std::optional<int>(int buildId)> buildType;
    std::function<bool(int cropId)> hasCrop;
    std::function<bool(int animalId)> hasAnimal;
    std::function<bool(int itemId)> hasItem;
    std::function<bool(int recipeId)> hasRecipe;
};

struct FarmFileRead {
    FarmFile file;
    // The record being read when the bytes ran out or held something impossible; `kDone` when all was read.
    FarmRecord reached = FarmRecord::kBlocks;
    std::string error;
    // What was left out or mended on the way: records that could not be used, values out of range.
    std::vector<std::string> damage;

    bool Clean() const { return reached == FarmRecord::kDone && damage.empty(); }
};

// Build types whose records carry more fields.
inline constexpr int kForgeType = 14;
inline constexpr int kWorkstationType = 57;
inline constexpr int kLampType = 24;
// Grower ids that are not plain crops.
inline constexpr int kHiveGrower = 200;
inline constexpr int kTrapGrower = 300;
inline constexpr int kBedGrower = 320;
inline constexpr int kElfId = 50;
inline constexpr int kDroneId = 51;
// Where the avatar stands when its saved tile lies outside the owned land or the town.
inline constexpr int kLostTileX = 69;
inline constexpr int kLostTileY = 52;

// Never throws. A record that cannot be used is left out and the next one read, as long as the bytes tell where it
// ends; past a damage that hides that, the file gives what was read before it.
FarmFileRead ReadFarmFile(std::string bytes, const FarmFileRows& rows);
std::string WriteFarmFile(const FarmFile& file, const FarmFileRows& rows);

// Record 1: a count and the owned block ids. Throws on a block outside the 20 x 20 grid.
Array2D<int> ReadBlocks(BinaryReader& reader);
void WriteBlocks(BinaryWriter& writer, const Array2D<int>& blocks);

}  // namespace foothill
