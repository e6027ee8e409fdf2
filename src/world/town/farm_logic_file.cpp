// The town file: saving the town whole, reading it back with the time away, and the layout of a new town.
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "data/data_manager.h"
#include "data/player/game_data.h"
#include "data/tables/item_records.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "units/animals.h"
#include "units/jingling.h"
#include "units/wurenji.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_file.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

namespace {

// Beyond this many seconds away every grower is ready.
constexpr int kAllReadyAfter = 300;
constexpr int kWoolAnimal = 101;
constexpr int kLostX = kLostTileX;
constexpr int kLostY = kLostTileY;
constexpr int kNewTownY = 53;
// The buildings that a shrine can reveal, in the order in which they are revealed.
constexpr int kNewLifeCandidates[] = {40, 41, 24, 23, 42, 26, 25, 22};

struct NewTownPiece {
    int id;
    int x;
    int y;
};

constexpr NewTownPiece kNewTownPieces[] = {
    {kFieldBuild, 65, 44},    {kElfId, 65, 44},     {kMineBuild, 72, 44},     {kChestBuild, 70, 47},
    {kEntranceBuild, 64, 64}, {kExitBuild, 75, 64}, {kFoodShopBuild, 66, 53},
};

std::shared_ptr<Crops> MakeGrower(int id, int uid) {
    switch (id) {
        case kHiveGrower:
            return std::make_shared<BeeBox>(id, uid);
        case kTrapGrower:
            return std::make_shared<Buyuxianjing>(id, uid);
        case kBedGrower:
            return std::make_shared<Mushroom>(id, uid);
        default:
            return std::make_shared<Crops>(id, uid);
    }
}

int Truncated(float value) {
    return static_cast<int>(value);
}

}  // namespace

FarmFileRows TownFileRows() {
    DataManager& data = DataManager::Instance();
    return {
        .buildType = [&data](int id) -> std::optional<int> {
            const auto row = data.GetBuildConfig(id);
            if (!row) return std::nullopt;
            return static_cast<int>(row->type);
        },
        .hasCrop = [&data](int id) { return static_cast<bool>(data.GetCropsConfig(id)); },
        .hasAnimal = [&data](int id) { return static_cast<bool>(data.GetCropsConfig(id)); },
        .hasItem = [&data](int id) { return static_cast<bool>(data.GetItemConfig(id)); },
        .hasRecipe = [&data](int id) { return static_cast<bool>(data.GetZhizuoConfig(id)); },
    };
}

std::string FarmLogic::FilePath() const {
    return foothill::FilePath::GetDataFilePath(FileName, false);
}

// Written whole beside the old files and renamed over them with the player file, which goes down with the town: a
// kill or a full disk leaves the old pair. The arrange mode saves the player file alone.
bool FarmLogic::Save() {
    GameData& game = GameData::Instance();
    if (FarmState == EFarmState_Bianji) {
        TrySave([&game] { game.Save(); });
        return false;
    }
    if (IsHeld(FilePath())) {
        Log::Error("the farm file could not be read at start, so nothing is saved over it");
        return false;
    }
    const std::string bytes = WriteFarmFile(Gather(), TownFileRows());
    try {
        FileUtils::ensureFolder(FilePath());
        const NewFile town{FilePath(), bytes};
        game.SaveWith({&town, 1});
        return true;
    } catch (const std::exception& failure) {
        Log::Error(std::string("farm save failed: ") + failure.what());
        return false;
    }
}

FarmFile FarmLogic::Gather() {
    FarmFile file;
    MapManager& map = MapManager::Instance();
    file.blocks = map.map_opendata;
    file.MUID = MUID;
    const Vec3 at = PlayerPosition();
    const Vec2 tile = PixelToTile({at.x, at.y});
    if (map.GetMapInfo(Truncated(tile.y), Truncated(tile.x)) <= 0) {
        HeroX = kLostX;
        HeroY = kLostY;
        file.HeroX = kLostX;
        file.HeroY = kLostY;
    } else {
        file.HeroX = Truncated(tile.x);
        file.HeroY = Truncated(tile.y);
    }
    file.LastTime = GameData::GetCurrentTime();
    for (const auto& sprite : JinglingList) {
        sprite->ReSetTile();
        file.sprites.push_back({sprite->ID, sprite->UID, Truncated(sprite->PosTile.x), Truncated(sprite->PosTile.y),
                                sprite->DoingLootIDList});
    }
    for (const auto& b : BuildList) {
        file.buildings.push_back({b->ID, b->UID, b->TileX(), b->TileY(), b->Level, b->WaitHeroNum, b->ZhizuoID,
                                  b->ZhizuoNum, b->LudengType});
    }
    for (const auto& a : AnimalList) {
        file.animals.push_back({a->ID, a->UID, Truncated(a->PosTile.x), Truncated(a->PosTile.y), a->BDoing(),
                                Truncated(a->currentLootCD), a->LootID});
    }
    for (const auto& g : CropsList) {
        const auto owner = g->BuildParent.lock();
        file.growers.push_back({g->ID, g->UID, owner ? owner->UID : 0, g->mType, g->State, Truncated(g->PosTile.x),
                                Truncated(g->PosTile.y), Truncated(g->currentTime)});
    }
    for (const auto& l : LootItemList) {
        file.loot.push_back({l->ID, l->UID, l->Num, Truncated(l->startPosition.x), Truncated(l->startPosition.y)});
    }
    return file;
}

// A damaged file still gives a playable town: what was read is kept, each damaged version is copied aside, and a
// failure before the elves gives the new town. A file that is there but cannot be read is held with the player file
// that goes with it, and the new town is never saved over either.
void FarmLogic::Load() {
    const std::string path = FilePath();
    const std::string player = GameData::Instance().SavePath();
    if (IsHeld(player)) HoldFile(path);
    std::string bytes;
    try {
        bytes = ReadRegularFile(path);
    } catch (const std::system_error& failure) {
        if (!IsMissingFile(failure)) {
            Log::Error(std::string("farm file cannot be read, so it is kept as it is: ") + failure.what());
            HoldFile(path);
            HoldFile(player);
        }
        NewTown();
        RaiseMuid();
        return;
    }
    FarmFileRead read = ReadFarmFile(bytes, TownFileRows());
    if (read.reached != FarmRecord::kDone) Log::Error("loaderror   " + read.error);
    if (!read.Clean()) KeepDamagedBytes(path, bytes);
    MapManager& map = MapManager::Instance();
    if (read.reached < FarmRecord::kSprites) {
        if (read.reached == FarmRecord::kBlocks) {
            map.firstInit();
        } else {
            map.map_opendata = read.file.blocks;
        }
        NewTown();
    } else {
        map.map_opendata = read.file.blocks;
        ApplyFile(read.file, static_cast<int>(read.reached));
        if (read.Clean() && mended_ > 0) KeepDamagedBytes(path, bytes);
    }
    RaiseMuid();
}

void FarmLogic::ApplyFile(const FarmFile& file, int /*reached*/) {
    mended_ = 0;
    LoadMap();
    MUID = file.MUID;
    HeroX = file.HeroX;
    HeroY = file.HeroY;
    LastTime = file.LastTime;
    // A damaged save time can be any int, so the time away is worked out where it cannot overflow.
    const std::int64_t minutes = std::int64_t{GameData::GetCurrentTime()} - LastTime;
    const std::int64_t away = minutes >= 1 ? minutes * 60 : 0;
    LoadSprites(file);
    LoadBuildings(file);
    LoadAnimals(file, away);
    LoadGrowers(file, away);
    LoadLoot(file);
}

void FarmLogic::LoadSprites(const FarmFile& file) {
    JinglingList.clear();
    for (const auto& record : file.sprites) {
        std::shared_ptr<Jingling> sprite;
        if (record.id == kDroneId) {
            sprite = std::make_shared<Wurenji>(record.id, record.uid);
        } else {
            sprite = std::make_shared<Jingling>(record.id, record.uid);
        }
        sprite->PosTile = {static_cast<float>(record.x), static_cast<float>(record.y)};
        sprite->startPosition = TileCentre(sprite->PosTile);
        sprite->LoadAndInstance();
        JinglingList.push_back(sprite);
        sprite->DoingLootNum = SizeOf(record.carried);
        if (sprite->DoingLootNum > 0) sprite->DoingLootIDList = record.carried;
    }
}

// Every shrine is kept. The revealed list is not saved with the town, so it is refilled to one reveal per shrine.
void FarmLogic::FillNewLifeIds(int shrines) const {
    auto& revealed = GameData::Instance().NewLifeIDList;
    for (int candidate : kNewLifeCandidates) {
        if (SizeOf(revealed) >= shrines) return;
        if (std::find(revealed.begin(), revealed.end(), candidate) == revealed.end()) revealed.push_back(candidate);
    }
}

// A shop's level is how many of its lines of goods are open, so it never exceeds the lines of its row.
int FarmLogic::ShopLevel(const BuildItem& build, int stored) {
    if (!build.createConfig) return stored;
    const int lines = std::max(SizeOf(build.createConfig->line1_id), SizeOf(build.createConfig->line2_id));
    // A row without lines bounds nothing; the loop over the lines is bounded by them anyway.
    if (lines == 0) return stored;
    const int level = std::clamp(stored, 0, lines);
    if (level != stored) {
        Log::Error("farm file: shop {} at level {}, read as {}", build.UID, stored, level);
        ++mended_;
    }
    return level;
}

void FarmLogic::LoadBuildings(const FarmFile& file) {
    // A town loaded over another drops the other's buildings, which its heroes may still be queued at.
    ReleaseQueues();
    BuildList.clear();
    int shrines = 0;
    for (const auto& record : file.buildings) {
        const auto build = std::make_shared<BuildItem>(record.id, record.uid);
        build->PosTile = {static_cast<float>(record.x), static_cast<float>(record.y)};
        build->Level = ShopLevel(*build, record.Level);
        build->WaitHeroNum = record.WaitHeroNum;
        build->ZhizuoID = record.ZhizuoID;
        build->ZhizuoNum = record.ZhizuoNum;
        build->LudengType = record.LudengType;
        if (build->buildType == EBuildType_qiao) MapManager::Instance().UpdateTileInfo(record.y, record.x, kTileBridge);
        if (build->buildType == EBuildType_shenxiang) ++shrines;
        build->LoadAndInstance();
        BuildList.push_back(build);
    }
    FillNewLifeIds(shrines);
}

void FarmLogic::LoadAnimals(const FarmFile& file, std::int64_t away) {
    AnimalList.clear();
    for (const auto& record : file.animals) {
        const auto animal = GetAnimalsObj(record.id, record.uid);
        animal->PosTile = {static_cast<float>(record.x), static_cast<float>(record.y)};
        animal->startPosition = TileCentre(animal->PosTile);
        animal->bLoop = record.ready;
        animal->currentLootCD = static_cast<float>(record.currentLootCD - away);
        if (record.LootID > 0 && record.id == kWoolAnimal) animal->LootID = record.LootID;
        animal->LoadAndInstance();
        AnimalList.push_back(animal);
    }
}

void FarmLogic::LoadGrowers(const FarmFile& file, std::int64_t away) {
    CropsList.clear();
    for (const auto& record : file.growers) {
        const auto grower = MakeGrower(record.id, record.uid);
        grower->BuildParent = GetBuildItem(record.owner);
        if (record.id == kBedGrower) grower->mType = record.mType;
        grower->State = record.State;
        grower->PosTile = {static_cast<float>(record.x), static_cast<float>(record.y)};
        grower->startPosition = TileCentre(grower->PosTile);
        grower->currentTime = static_cast<float>(record.currentTime - away);
        if (away > kAllReadyAfter) {
            grower->HP = 1;
            const bool producer = record.id == kHiveGrower || record.id == kTrapGrower;
            grower->State = producer ? kGrowerReady : kCropRipe;
        }
        grower->LoadAndInstance();
        CropsList.push_back(grower);
    }
}

void FarmLogic::LoadLoot(const FarmFile& file) {
    LootItemList.clear();
    for (const auto& record : file.loot) {
        const auto loot = std::make_shared<LootItem>(record.id, record.uid);
        loot->Num = record.Num;
        loot->startPosition = {static_cast<float>(record.x), static_cast<float>(record.y), 0};
        loot->AttackPos = Vec3(0);
        loot->LoadAndInstance();
        LootItemList.push_back(loot);
    }
}

// No instance id handed out later may be one that a saved object or hero already has.
void FarmLogic::RaiseMuid() {
    int highest = MUID;
    for (const auto& b : BuildList) highest = std::max(highest, b->UID);
    for (const auto& g : CropsList) highest = std::max(highest, g->UID);
    for (const auto& j : JinglingList) highest = std::max(highest, j->UID);
    MUID = std::max(highest, GameData::Instance().HighestHeroUID());
}

void FarmLogic::NewTown() {
    EmptyLists(true);
    LoadMap();
    MUID = kFirstMuid;
    HeroX = kLostX;
    HeroY = kNewTownY;
    LastTime = 0;
    for (const auto& piece : kNewTownPieces) AddBuild(piece.id, piece.x, piece.y);
    for (int x = 65; x <= 74; ++x) AddBuild(kStonePathBuild, x, 64);
    for (int y = 63; y >= 47; --y) AddBuild(kStonePathBuild, 70, y);
}

}  // namespace foothill
