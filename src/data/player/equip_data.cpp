/*
 * Rolls a piece of equipment in a fixed order: first the quality, then the skill that depends on
 * it, then three attributes with their values. Save and Load move the result through a stream of
 * ints, so they must agree on order and count.
 */
#include "data/player/equip_data.h"

#include <algorithm>

#include "core/battle_funcion.h"
#include "data/ids.h"

namespace foothill {
namespace {

// One piece in this many percent has only high values.
constexpr int kFinePiecePct = 8;

// A weighted draw: each weight is subtracted until the rest fits the current one. With a draw of
// 45 the first four weights leave 5, which fits the 8 of EAID_Speed.
EAttID DrawKind() {
    int draw = BattleFuncion::GetRandom(1, EquipData::maxRan);
    for (std::size_t i = 0; i < EquipData::attpct.size(); ++i) {
        if (EquipData::attpct[i] >= draw) return EquipData::atttype[i];
        draw -= EquipData::attpct[i];
    }
    return EAID_Null;
}

}  // namespace

void EquipData::FirstInit() {
    Level = 1;
    const int roll = BattleFuncion::GetRandomPCT();
    // The limits are cumulative, so a roll of 85 passes 40 and 80 and gives quality 4; above 93 it
    // is the top quality.
    Quality = roll <= 40 ? 2 : roll <= 80 ? 3 : roll <= 93 ? 4 : kTopQuality;
    // Reads Quality, so it cannot come earlier.
    InitSkill();
    RandomAtt();
}

void EquipData::InitSkill() {
    SkillID = Quality < kTopQuality ? 0 : BattleFuncion::GetRandom(buff_id::kFirstEquipSkill, buff_id::kLastEquipSkill);
}

void EquipData::RandomAtt() {
    // Decided once for the piece, so all three values share the same lower bound. Attributes are
    // drawn independently and may repeat.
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
    // Three filler ints end the record. Load reads and drops them, or the next record would start
    // too early.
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
