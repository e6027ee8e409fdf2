/*
 * Keeps a team's gold masked and moves a whole slot between memory and its file. Load reads in
 * exactly the order that Save writes: the mask, the gold, the number of heroes, the heroes, then
 * the map. Map progress lives in the MapData singleton, so loading a slot replaces it too.
 */
#include "data/player/team_data.h"

#include <algorithm>

#include "core/file_path.h"
#include "core/file_utils.h"
#include "core/game_event_mgr.h"
#include "data/player/battle_config.h"
#include "data/player/hero_data.h"
#include "data/player/wrapping.h"
#include "engine/base/files.h"

namespace foothill {

std::shared_ptr<HeroData> TeamData::GetHeroData(int hid) const {
    // The first match wins, and the result is null when no hero has that template.
    const auto found = std::ranges::find_if(HeroDataList, [&](const auto& hero) { return hero->ID == hid; });
    return found == HeroDataList.end() ? nullptr : *found;
}

int TeamData::GetGold() const {
    return WrapAdd(gold, randomseed);
}

void TeamData::AddGold(int num) {
    gold = WrapAdd(gold, num);
    GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event);
}

void TeamData::UseGold(int num) {
    // A stored -randomseed is a count of zero, so spending too much empties the purse. With mask
    // 10, 30 gold is stored as 20; spending 50 gives -30, which is raised to -10 and read as 0.
    gold = std::max(WrapSub(gold, num), -randomseed);
    GameEventMgr::Instance().ExecuteEvent(BattleConfig::GoldChange_event);
}

std::string TeamData::SlotPath(int slot) const {
    return FilePath::GetDataFilePath(FileName + std::to_string(slot), false);
}

void TeamData::Save() const {
    BinaryWriter writer;
    writer.WriteInt(randomseed);
    writer.WriteInt(gold);
    writer.WriteInt(HeroDataList.Count());
    for (const auto& hero : HeroDataList) hero->Save(writer);
    MapData::Instance().Save(writer);
    const std::string path = SlotPath(TeamIndex);
    FileUtils::ensureFolder(path);
    ReplaceWholeFile(path, writer.Bytes());
}

void TeamData::Load() {
    // The file is read before a member changes, so a throw here leaves the team as it was.
    BinaryReader reader(ReadRegularFile(SlotPath(TeamIndex)));
    // The gold that follows was stored under this mask, so the two must come from the same file.
    randomseed = reader.ReadInt();
    gold = reader.ReadInt();
    const int heroes = reader.ReadInt();
    HeroDataList.clear();
    for (int i = 0; i < heroes; ++i) {
        auto hero = std::make_shared<HeroData>();
        // A hero joins the list after its record is read, so one whose Load throws is not added.
        hero->Load(reader);
        HeroDataList.push_back(std::move(hero));
    }
    MapData::Instance().Load(reader);
}

void MapData::Save(BinaryWriter& writer) const {
    writer.WriteInt(mapID);
    writer.WriteInt(mapConfigID);
    // No count is written: the length of `mapProgress` is part of the file format.
    for (const int step : mapProgress) writer.WriteInt(step);
}

void MapData::Load(BinaryReader& reader) {
    mapID = reader.ReadInt();
    mapConfigID = reader.ReadInt();
    for (int& step : mapProgress) step = reader.ReadInt();
}

void TeamTagData::Save(BinaryWriter& writer) const {
    // Unused places are written too, so the record is always six ids and the leader.
    for (const int id : TeamID) writer.WriteInt(id);
    writer.WriteInt(TeamLeader);
}

void TeamTagData::Load(BinaryReader& reader) {
    for (int& id : TeamID) id = reader.ReadInt();
    TeamLeader = reader.ReadInt();
}

}  // namespace foothill
