// The save file "gamedata5_": little-endian integers and one-byte flags, record after record.
#include <filesystem>
#include <utility>
#include <vector>

#include "core/file_utils.h"
#include "data/data_manager.h"
#include "data/ids.h"
#include "data/player/farm_data.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/task_manager.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr int kWorstStoredGold = -999'999;

}  // namespace

void GameData::Save() {
    SaveWith({});
}

// A kill or a full disk while saving leaves the old files, so nothing is lost but the last few minutes, and the
// files of one save never part but for a kill between their renames.
void GameData::SaveWith(std::span<const NewFile> alongside) {
    if (!bsave) {
        if (!alongside.empty()) ReplaceWholeFiles(alongside);
        return;
    }
    if (IsHeld(SavePath())) {
        Log::Error("a file of the save {} could not be read at start, so nothing is saved over it", SavePath());
        return;
    }
    BinaryWriter writer;
    Write(writer);
    FileUtils::ensureFolder(SavePath());
    std::vector<NewFile> files{{SavePath(), writer.Bytes()}};
    files.insert(files.end(), alongside.begin(), alongside.end());
    ReplaceWholeFiles(files);
    Log::Error("save");
}

void GameData::Write(BinaryWriter& writer) const {
    for (const int amount : {baseRandom, _diamond, _gold, _bone}) writer.WriteInt(amount);
    writer.WriteInt(ItemList.Count());
    for (const auto& entry : ItemList) entry->Save(writer);
    for (const int field : {itemUIDIndex, _hp, _tili, TeachIndex}) writer.WriteInt(field);
    TaskManager::Instance().Save(writer);
    FarmData::Instance().Save(writer);
    writer.WriteInt(FubenID);
    writer.WriteInt(HeroDataList.Count());
    for (const auto& hero : HeroDataList) hero->Save(writer);
    FubenData::Instance().Save(writer);
}

// A damaged file is read as far as it goes and kept aside, because the next save would overwrite it.
// A file that is there but cannot be read is held with the town that goes with it: the game starts afresh in memory
// and saves over neither.
void GameData::Load() {
    const std::string path = SavePath();
    std::string bytes;
    try {
        bytes = ReadRegularFile(path);
    } catch (const std::system_error& failure) {
        Init();
        if (IsMissingFile(failure)) return;
        Log::Error("the save file cannot be read, so it is kept as it is: {}", failure.what());
        HoldFile(path);
        return;
    }
    BinaryReader reader(bytes);
    bsave = true;
    LoadProgress progress = LoadProgress::Nothing;
    bool damaged = false;
    try {
        Read(reader, progress);
    } catch (const std::exception& error) {
        Log::Error("the save file is damaged: {}", error.what());
        damaged = true;
        Recover(progress);
    }
    if (BoundValues() > 0) damaged = true;
    if (damaged) KeepDamagedBytes(path, bytes);
    Log::Error("load");
}

void GameData::Read(BinaryReader& reader, LoadProgress& progress) {
    ReadCurrencies(reader);
    progress = LoadProgress::Currencies;
    const int entries = reader.ReadInt();
    ItemList.clear();
    droppedRecords_ = 0;
    for (int i = 0; i < entries; ++i) {
        auto entry = std::make_shared<ItemData>();
        entry->Load(reader);
        if (entry->bNull) {
            ++droppedRecords_;
        } else {
            ItemList.push_back(std::move(entry));
        }
    }
    itemUIDIndex = reader.ReadInt();
    _hp = reader.ReadInt();
    _tili = reader.ReadInt();
    TeachIndex = reader.ReadInt();
    TaskManager::Instance().Load(reader);
    FarmData::Instance().Load(reader);
    progress = LoadProgress::TownLevel;
    FubenID = reader.ReadInt();
    const int heroes = reader.ReadInt();
    HeroDataList.clear();
    for (int i = 0; i < heroes; ++i) {
        auto hero = std::make_shared<HeroData>();
        hero->Load(reader);
        // The town would read the missing template at every start.
        if (hero->heroConfig) {
            HeroDataList.push_back(std::move(hero));
        } else {
            ++droppedRecords_;
        }
    }
    FubenData::Instance().Load(reader);
}

void GameData::ReadCurrencies(BinaryReader& reader) {
    const int mask = reader.ReadInt();
    const int diamond = reader.ReadInt();
    const int gold = reader.ReadInt();
    const int bone = reader.ReadInt();
    baseRandom = mask;
    _diamond = diamond;
    _gold = gold < kWorstStoredGold ? kStoredGoldCap : gold;
    _bone = bone;
}

// Records whose rows are missing were left out, and values that nothing in play could have stored are mended before
// anything loops or counts on them: the quest must have a row, and a hero's stats and tile must be where the arithmetic
// on them cannot overflow. Answers how many were.
int GameData::BoundValues() {
    int mended = std::exchange(droppedRecords_, 0);
    TaskManager& quest = TaskManager::Instance();
    if (quest.ID > 0 && !DataManager::Instance().GetTaskConfig(quest.ID)) {
        Log::Error("the save file: quest {} has no row, read as the first quest", quest.ID);
        quest.ID = kFirstTaskId;
        quest.State = false;
        ++mended;
    }
    for (const auto& hero : HeroDataList) mended += hero->BoundValues();
    return mended;
}

// What the file could not give is started afresh, so that the town does not run on a level without a row.
void GameData::Recover(LoadProgress progress) {
    if (progress == LoadProgress::Nothing) {
        Init();
    } else if (progress == LoadProgress::Currencies) {
        FarmData::Instance().Init();
    }
}

}  // namespace foothill
