// The random roll of one piece of equipment. Rolls last for the run only.
#pragma once

#include <array>
#include <numeric>

#include "data/enums.h"
#include "engine/base/binary.h"

namespace foothill {

class EquipData {
public:
    static constexpr int kLowestQuality = 2;
    static constexpr int kTopQuality = 5;
    static constexpr int kAttributeCount = 3;

    // The attributes that a roll can draw, their weights, and the sum of the weights.
    static constexpr std::array atttype{EAID_Miss,  EAID_Crit,    EAID_Hit,    EAID_Renxing,
                                        EAID_Speed, EAID_Defence, EAID_Attack, EAID_MaxHP};
    static constexpr std::array attpct{10, 10, 10, 10, 8, 10, 10, 10};
    static constexpr int maxRan = std::accumulate(attpct.begin(), attpct.end(), 0);

    // Rolls the quality, the skill and the attributes.
    void FirstInit();
    void InitSkill();
    void RandomAtt();

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);

    int UID = 0;    // of the item
    int Level = 0;  // of enhancement
    int Quality = 0;
    std::array<EAttID, kAttributeCount> RanType{};
    std::array<int, kAttributeCount> RanValue{};
    int SkillID = 0;  // a BuffConfig, at the top quality
    bool bNull = false;
};

}  // namespace foothill
