#include "data/player/equip_data.h"

#include <algorithm>
#include <numeric>

#include "core/battle_funcion.h"
#include "data/ids.h"

namespace foothill {
namespace {

// The attributes that a roll can draw, and their weights.
constexpr std::array kAttType{EAID_Miss,  EAID_Crit,    EAID_Hit,    EAID_Renxing,
                              EAID_Speed, EAID_Defence, EAID_Attack, EAID_MaxHP};
constexpr std::array kAttPct{10, 10, 10, 10, 8, 10, 10, 10};
constexpr int kMaxRan = std::accumulate(kAttPct.begin(), kAttPct.end(), 0);
// One piece in this many percent has only high values.
constexpr int kFinePiecePct = 8;

EAttID DrawKind() {
    int draw = BattleFuncion::GetRandom(1, kMaxRan);
    for (std::size_t i = 0; i < kAttPct.size(); ++i) {
        if (kAttPct[i] >= draw) return kAttType[i];
        draw -= kAttPct[i];
    }
    return EAID_Null;
}

}  // namespace

void EquipData::FirstInit() {
    Level = 1;
    const int roll = BattleFuncion::GetRandomPCT();
    Quality = roll <= 40 ? 2 : roll <= 80 ? 3 : roll <= 93 ? 4 : kTopQuality;
    InitSkill();
    RandomAtt();
}

void EquipData::InitSkill() {
    SkillID = Quality < kTopQuality ? 0 : BattleFuncion::GetRandom(buff_id::kFirstEquipSkill, buff_id::kLastEquipSkill);
}

void EquipData::RandomAtt() {
    const bool fine = BattleFuncion::GetRandomPCT() <= kFinePiecePct;
    for (int i = 0; i < kAttributeCount; ++i) {
        RanType[static_cast<std::size_t>(i)] = DrawKind();
        RanValue[static_cast<std::size_t>(i)] = BattleFuncion::GetRandom(fine ? 70 : 10, 80);
    }
}

void EquipData::Save(BinaryWriter& writer) const {
    writer.WriteInt(UID);
    writer.WriteInt(Level);
    writer.WriteInt(Quality);
    for (int i = 0; i < kAttributeCount; ++i) {
        writer.WriteInt(ToInt(RanType[static_cast<std::size_t>(i)]));
        writer.WriteInt(RanValue[static_cast<std::size_t>(i)]);
    }
    writer.WriteInt(SkillID);
    for (int i = 0; i < 3; ++i) writer.WriteInt(0);
}

void EquipData::Load(BinaryReader& reader) {
    UID = reader.ReadInt();
    Level = reader.ReadInt();
    Quality = std::min(reader.ReadInt(), kTopQuality);
    for (int i = 0; i < kAttributeCount; ++i) {
        RanType[static_cast<std::size_t>(i)] = static_cast<EAttID>(reader.ReadInt());
        RanValue[static_cast<std::size_t>(i)] = reader.ReadInt();
    }
    SkillID = reader.ReadInt();
    for (int i = 0; i < 3; ++i) reader.ReadInt();
}

}  // namespace foothill
