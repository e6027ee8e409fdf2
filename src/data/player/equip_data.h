// The random roll of one piece of equipment. Rolls last for the run only.
#pragma once

#include <array>

#include "data/enums.h"
#include "engine/base/binary.h"

namespace foothill {

class EquipData {
public:
    static constexpr int kLowestQuality = 2;
    static constexpr int kTopQuality = 5;
    static constexpr int kAttributeCount = 3;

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
