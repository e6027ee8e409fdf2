// The record of a battle pet.
#pragma once

#include <array>

#include "data/list.h"
#include "data/player/reward_data.h"
#include "data/tables/hero_records.h"
#include "data/tables/row.h"
#include "engine/base/binary.h"

namespace foothill {

class PetData {
public:
    static constexpr int kEquipSlots = 4;

    PetData() = default;
    PetData(int id, int uid) : ID(id), UID(uid), EquipUIDList(kEquipSlots, 0) {}

    // Looks up the template, and brings level and quality into range.
    void Init();
    void ReSetMaxExp();
    // Whether the level rose.
    bool AddExp(int num);
    // Takes off what the pet wears.
    void UnPet();
    // What releasing the pet gives back.
    List<RewardData> GetUnPetReward(bool bskill) const;
    std::array<int, 2> GetAtt(int /*le*/, bool /*bmainui*/) const { return {}; }

    // Pets are not saved.
    void Save(BinaryWriter&) const {}
    void Load(BinaryReader&) {}

    int ID = 0;  // of the template, a HeroConfig
    int UID = 0;
    int Level = 1;
    int Exp = 0;
    int MaxExp = 0;
    int Star = 0;
    int Quality = 0;
    List<int> SkillIDList;
    List<int> SkillLevelList;
    List<int> EquipUIDList;  // bag entries; 0 is an empty slot
    Row<HeroConfig> heroConfig;
    bool BLock = false;  // against release
    int AttackAddP = 0;
    int AttackDecP = 0;
    int LastMP = 0;
    List<int> WeiShiList;
    bool bNull = false;

private:
    int ExpToLeave(int level) const;
};

}  // namespace foothill
