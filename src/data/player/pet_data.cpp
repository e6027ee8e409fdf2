/*
 * Raises a pet through its levels and works out what its release pays back. Both rest on
 * ExpToLeave, the price of one level at the pet's present quality. Init has to come before AddExp:
 * with MaxExp still 0, the first gain would raise the level at once.
 */
#include "data/player/pet_data.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/ids.h"
#include "data/player/game_data.h"
#include "data/player/wrapping.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

constexpr int kBaseQuality = 2;
constexpr int kExpPerOrb = 50;

}  // namespace

// In single precision, left to right, then truncated.
int PetData::ExpToLeave(int level) const {
    const int petexp = DataManager::Instance().GetLevelConfig(level)->petexp;
    // Quality 2 needs the table's `petexp`, and each step above adds a fifth: quality 4 needs 1.4
    // times as much.
    return static_cast<int>((static_cast<float>(Quality - kBaseQuality) * 0.2f + 1) * static_cast<float>(petexp));
}

void PetData::Init() {
    heroConfig = DataManager::Instance().GetHeroData(ID);
    if (!heroConfig) Log::Error("not find hero {}", ID);
    if (Level <= 0) Level = 1;
    if (Quality == 0) Quality = kBaseQuality;
    Level = std::min(Level, GameData::MaxHeroLevel);
    MaxExp = ExpToLeave(Level);
}

void PetData::ReSetMaxExp() {
    MaxExp = ExpToLeave(Level);
}

bool PetData::AddExp(int num) {
    Exp = WrapAdd(Exp, num);
    if (Exp < MaxExp) return false;
    do {
        // The surplus carries over: with MaxExp 100, 90 + 30 leaves 20 on the next level.
        Exp = WrapSub(Exp, MaxExp);
        ++Level;
        if (Level >= GameData::MaxHeroLevel) {
            Level = GameData::MaxHeroLevel;
            // One short of MaxExp, which on arrival from below is still the previous level's.
            Exp = MaxExp - 1;
        }
        MaxExp = ExpToLeave(Level);
    } while (Exp >= MaxExp);
    return true;
}

void PetData::UnPet() {
    for (const int uid : EquipUIDList) {
        if (uid <= 0) continue;
        if (const auto item = GameData::Instance().GetItemData(uid)) item->bEquip = false;
    }
}

List<RewardData> PetData::GetUnPetReward(bool bskill) const {
    List<RewardData> rewards;
    // Quality 3 with 2 stars gives 3 + 2 * 4 = 11 tokens, or 8 with `bskill`.
    const int tokens = (bskill ? 0 : Quality) + Star * (Quality + 1);
    if (tokens > 0) {
        const int profession = heroConfig ? ToInt(heroConfig->profession) : 0;
        rewards.push_back({RewardData::kItem, item_id::kProfessionTokenBase + profession, tokens});
    }
    int exp = Exp;
    for (int level = 1; level < Level; ++level) exp = WrapAdd(exp, ExpToLeave(level));
    // 120 points make 2 orbs, and the other 20 are dropped.
    if (exp >= kExpPerOrb) rewards.push_back({RewardData::kItem, item_id::kPetExpOrb, exp / kExpPerOrb});
    return rewards;
}

}  // namespace foothill
