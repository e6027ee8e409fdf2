// A save slot: a team of heroes with its own gold and its progress on the map.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/singleton.h"
#include "data/list.h"
#include "engine/base/binary.h"

namespace foothill {

class HeroData;

class MapData : public Singleton<MapData> {
public:
    void ReInit() { mapProgress = {}; }
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int mapID = 1;
    int mapConfigID = 0;
    std::array<int, 8> mapProgress{};
};

class TeamData : public Singleton<TeamData> {
public:
    // Both find the first hero of that template.
    std::shared_ptr<HeroData> GetHeroData(int hid) const;
    std::shared_ptr<HeroData> GetHeroDataByID(int id) const { return GetHeroData(id); }
    int GetTeamNum() const { return 0; }
    void ChangeHeroPos(const List<int>& /*newpos*/) {}

    int GetGold() const;
    void AddGold(int num);
    void UseGold(int num);

    // The file of a slot.
    std::string SlotPath(int slot) const;
    // Both work on the slot `TeamIndex`, and throw when they fail.
    void Save() const;
    void Load();

    int TeamIndex = 1;
    int randomseed = 10;  // the mask of `gold`
    List<std::shared_ptr<HeroData>> HeroDataList;
    int gold = 0;
    int diamond = 0;
    std::string FileName = "teamdata";
};

// A line-up.
struct TeamTagData {
    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    std::array<int, 6> TeamID{};
    int TeamLeader = 0;
};

}  // namespace foothill
