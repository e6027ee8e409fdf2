// The fishing book: the player's level, what was caught, and the roll of the next catch.
#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/list.h"
#include "data/tables/row.h"
#include "engine/base/binary.h"

namespace foothill {

struct FishData {
    int UID = 0;  // the kind of fish
    int Num = 0;
};

class FishingData : public Singleton<FishingData> {
public:
    static constexpr int kMaxLevel = 20;

    // Back to level 1; the catches stay.
    void Init();
    void AddExp(int num);

    // These take a kind of fish, which is `FishingConfig::uid`.
    void AddFish(int id);
    int GetFishNum(int id);
    FishData* GetFishData(int id);
    // Whether the kind is starred.
    bool BDouble(int id) { return GetFishNum(id) >= FishStarNum; }

    // The FishingConfig id of a catch from where the player stands; 0 when nothing can be caught.
    int GetFishingID(int dis);
    // `blarge`: the water is large. `bMaxLevel`: prefer fish near the player's level.
    int GetFishingID(int dis, bool blarge, bool bMaxLevel);

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int Level = 0;
    int Exp = 0;
    int MaxExp = 100;
    List<FishData> FishIDList;
    int FishStarNum = 30;
    int notstarnum = 0;  // starred catches in a row

private:
    bool CanCatch(const FishingConfig& fish, int dis, bool blarge) const;
    std::vector<Row<FishingConfig>> Candidates(int dis, bool blarge, bool bMaxLevel) const;
    int VaryStarredCatch(const FishingConfig& caught, int dis, bool blarge);
};

}  // namespace foothill
