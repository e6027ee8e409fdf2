// A hero's arrival, wishes, returns and name. Every roll is drawn in the order written, also when its result is
// replaced later, so that one seed gives one town.
#include "data/player/hero_data.h"

#include <algorithm>

#include "core/battle_funcion.h"
#include "data/data_manager.h"
#include "data/ids.h"
#include "data/player/farm_data.h"
#include "data/player/wrapping.h"
#include "engine/base/log.h"

namespace foothill {
namespace {

int R(int a, int b) {
    return BattleFuncion::GetRandom(a, b);
}

int P() {
    return BattleFuncion::GetRandomPCT();
}

// Purses are worked out in single precision, left to right, then truncated.
int Purse(int roll, int scale) {
    return static_cast<int>(static_cast<float>(roll) * 0.01f * static_cast<float>(scale));
}

int TierOf(int level) {
    return level >= 10 ? level / 10 : 0;
}

// The tier of a piece of armour that a hero of this level found some levels ago.
int FoundTier(int level) {
    // Level 30 goes back to somewhere from 15 to 22, hence tier 1 or 2; unlike TierOf, the answer
    // is never 0.
    const int u = level - R(8, 15);
    return u >= 10 ? u / 10 : 1;
}

// A gear id is its kind times 100 plus the tier, so callers add the tier to this.
constexpr int kArmourFor(EProfession profession) {
    return profession == EProfession_zhanshi ? gear_kind::kHeavyArmour * 100 : gear_kind::kLightArmour * 100;
}

}  // namespace

// The template is looked up first because RollProfession reads it, and the wishes come last
// because they compare the level with the gear just rolled.
HeroData::HeroData(int id, int uid, int lv) : ID(id), UID(uid), Level(lv) {
    init();
    FirstInit();
    CreateBuyItem();
}

void HeroData::init() {
    heroConfig = DataManager::Instance().GetHeroData(ID);
    if (!heroConfig) Log::Error("herodata not fin heroconfig id={}", ID);
}

// The profession has to be settled before RollHands and RollArmour, which choose kinds of gear by
// it.
void HeroData::FirstInit() {
    RollPurseAndHealth();
    RollProfession(FarmData::Instance().Level);
    RollHands();
    RollTastes();
    RollArmour();
}

// At level 10 the purse is 50 to 150 percent of 500, plus 200, so 450 to 950. HP, TL and JL end at
// 100 at most, which is the lowest maximum of any profession and trait, so the profession can be
// rolled afterwards.
void HeroData::RollPurseAndHealth() {
    const int purse = R(50, 150);
    Gold = Purse(purse, Level * 50) + 200;
    TL = R(0, 30) + 70;
    JL = R(0, 30) + 70;
    HP = 100;
    HealthState = EHeroState_normal;
    Special_preferences = R(1, trait::kCount);
    AniBaseID = R(1, 2);
}

void HeroData::RollProfession(int townLevel) {
    const int roll = P();
    if (roll <= 49) {
        profession = heroConfig->profession;
    } else if (roll <= 89) {
        profession = heroConfig->profession2;
    } else {
        profession = static_cast<EProfession>(R(1, 4));
    }
    // A young town sees only the simpler professions.
    if (townLevel == 1) profession = static_cast<EProfession>(R(1, 2));
    // Here a roll of 95 has already drawn from 1 to 4 above; this second draw replaces it.
    if (townLevel == 2) profession = static_cast<EProfession>(R(1, 3));
}

void HeroData::RollHands() {
    using namespace gear_kind;
    const int roll = P();
    switch (profession) {
        case EProfession_fashi:
            RightWeaponType = roll <= 49 ? kLongStaff : kShortStaff;
            break;
        case EProfession_zhanshi:
            RightWeaponType = roll <= 49 ? kGreatsword : kSpear;
            break;
        case EProfession_cike:
            RightWeaponType = roll <= 49 ? kDagger : kAxe;
            break;
        case EProfession_gongjianshou:
            RightWeaponType = kArrow;
            break;
    }
    // The weapon lags by whole tiers: level 35 falls back to 25, 15 or 5, hence tier 2, 1 or 0.
    // From level 10 on it is below the hero's own tier, so WishForHands asks for a better one.
    const int found = std::max(Level - 10 * R(1, Level / 10), 1);
    const int tier = TierOf(found);
    EquipIDS[gear_slot::kMainHand] = good_id::Gear(MainKind(), tier);

    // The kind for the off hand is stored even if the slot stays empty, because WishForHands needs
    // it.
    const int offRoll = P();
    switch (MainKind()) {
        case kLongStaff:
        case kGreatsword:
        case kSpear:
            LeftWeaponType = offRoll <= 32 ? kSmallShield : offRoll <= 65 ? kDagger : kAxe;
            break;
        case kDagger:
            LeftWeaponType = offRoll <= 49 ? kDagger : offRoll <= 59 ? kSmallShield : kLargeShield;
            break;
        case kAxe:
            LeftWeaponType = offRoll <= 49 ? kAxe : offRoll <= 59 ? kSmallShield : kLargeShield;
            break;
        case kShortStaff:
            LeftWeaponType = offRoll <= 49 ? kShortStaff : offRoll <= 74 ? kDagger : kSmallShield;
            break;
        default:
            LeftWeaponType = kBow;
            break;
    }
    const bool archer = MainKind() == kArrow;
    // An archer always gets the bow, without this roll; others need level 21 for it.
    if (archer || (Level >= 21 && P() <= 79)) EquipIDS[gear_slot::kOffHand] = good_id::Gear(OffKind(), tier);
}

void HeroData::RollTastes() {
    FoodLikeID = P() >= 50 ? good_id::kOtherFood : good_id::kFood;
    WineLikeID = P() >= 50 ? good_id::kOtherDrink : good_id::kDrink;
}

void HeroData::RollArmour() {
    if (Level >= 30 && P() <= 79) EquipIDS[gear_slot::kArmour] = FoundTier(Level) + kArmourFor(profession);
    if (Level < 25) return;
    if (P() <= 59) EquipIDS[gear_slot::kRing] = gear_kind::kRing * 100 + FoundTier(Level);
    if (P() <= 59) EquipIDS[gear_slot::kNecklace] = gear_kind::kNecklace * 100 + FoundTier(Level);
}

int HeroData::ArmourKind(int tier) const {
    return tier + kArmourFor(profession);
}

// The three lists are emptied together because one index serves them all. After a survived outing
// this runs again, and earlier wishes are forgotten, bought or not.
void HeroData::CreateBuyItem() {
    buyIDList.clear();
    buyNumList.clear();
    buyStateList.clear();
    WishForHands();
    WishForMeal();
    WishForPotions();
    WishForGear(FarmData::Instance().Level);
}

// An empty slot holds 0 and so counts as outdated. A hero who lacks both of two daggers asks for
// the same id twice, which AddBuyItem makes one entry of 2.
void HeroData::WishForHands() {
    const int wanted = TierOf(Level);
    const int main = good_id::Gear(MainKind(), wanted);
    if (EquipIDS[gear_slot::kMainHand] != main) AddBuyItem(main, 1);
    const int off = good_id::Gear(OffKind(), wanted);
    if (EquipIDS[gear_slot::kOffHand] != off) AddBuyItem(off, 1);
}

// Heroes always ask for the plain food, whatever they like best.
void HeroData::WishForMeal() {
    const int snack = R(2, 3);
    // Level 30 with 60 of 100 stamina gives 2 + 2 + a snack of 2 or 3 + 1, so 7 or 8; a big eater
    // asks for 2 more.
    AddBuyItem(good_id::kFood, Level / 15 + (GetMaxTL() - TL) / 20 + snack + (Has(trait::kBigEater) ? 3 : 1));
    // Drawn for a drinker too, whose own roll of 3 to 5 is used instead. For others a 0 means no
    // drink at all.
    const int glass = R(0, 4);
    const int drinks = Has(trait::kDrinker) ? R(3, 5) : winePct.at(static_cast<std::size_t>(glass));
    if (drinks < 1) return;
    AddBuyItem(WineLikeID, drinks + Level / 20);
    if (!Has(trait::kDrinker)) return;
    const int other = WineLikeID == good_id::kDrink ? good_id::kOtherDrink : good_id::kDrink;
    AddBuyItem(other, R(1, 2));
}

void HeroData::WishForPotions() {
    const int spare = R(3, 5);
    AddBuyItem(good_id::kHealingPotion, (GetMaxHP() - HP) / 20 + spare + Level / 20 + 1);
    if (Level >= 10) {
        const int mana = R(0, 3) + (profession == EProfession_fashi ? 2 : 0);
        if (mana >= 1) AddBuyItem(good_id::kManaPotion, mana);
    }
    if (Level < 21) return;
    // Picks one of two neighbouring ids. The calls step by 2, so the pairs do not overlap and
    // never merge in AddBuyItem.
    const auto pair = [&](int first, int most) {
        const int id = P() <= 49 ? first + 1 : first;
        AddBuyItem(id, R(1, most));
    };
    pair(good_id::kFirstElixir, 3);
    const int most = Level >= 81 ? 5 : Level >= 61 ? 4 : 3;
    if (Level >= 31) pair(good_id::kFirstElixir + 2, most);
    if (Level >= 41) pair(good_id::kFirstElixir + 4, most);
    if (Level >= 51) pair(good_id::kFirstElixir + 6, most);
}

// Armour is wished for even when the hero already wears it.
void HeroData::WishForGear(int townLevel) {
    if (HealthState != EHeroState_normal) AddBuyItem(good_id::kCureBase + ToInt(HealthState), 1);
    if (townLevel >= 3 && Level >= 21) AddBuyItem(ArmourKind(Level / 10), 1);
    if (townLevel < 5 || Level < 30) return;
    const int tier = Level / 10;
    if (P() <= 69) AddBuyItem(gear_kind::kRing * 100 + tier, 1);
    if (P() <= 69) AddBuyItem(gear_kind::kNecklace * 100 + tier, 1);
}

// A repeated id only raises the number and keeps the entry's state. A new id goes onto all three
// lists, which keeps their indices in step.
void HeroData::AddBuyItem(int id, int num) {
    for (int i = 0; i < buyIDList.Count(); ++i) {
        if (buyIDList[i] != id) continue;
        buyNumList[i] = WrapAdd(buyNumList[i], num);
        return;
    }
    buyIDList.push_back(id);
    buyNumList.push_back(num);
    buyStateList.push_back(kWanted);
}

void HeroData::AddBagItem(int id, int num) {
    for (HeroBagItem& item : BagList) {
        if (item.ID != id) continue;
        item.Num = WrapAdd(item.Num, num);
        return;
    }
    BagList.push_back({id, num, DataManager::Instance().GetWeaponConfig(id)});
}

// Only filled slots are collected, so the draw always takes something; with none filled, no roll
// is drawn. The weapon kinds stay, so the next shopping list asks for the same kind again.
void HeroData::RemoveRandomEquip() {
    std::vector<int> filled;
    for (int slot = 0; slot < gear_slot::kCount; ++slot) {
        if (EquipIDS[static_cast<std::size_t>(slot)] != 0) filled.push_back(slot);
    }
    if (filled.empty()) return;
    const int chosen = R(0, static_cast<int>(filled.size()) - 1);
    EquipIDS[static_cast<std::size_t>(filled.at(static_cast<std::size_t>(chosen)))] = 0;
}

int HeroData::GetLeftWeaponID(int aimlv) const {
    return LeftWeaponType * 100 + (aimlv < 10 ? 0 : aimlv / 10);
}

// This and the two maxima below depend on profession and trait, not on level; BoundValues measures
// saved stats by them.
int HeroData::GetMaxHP() const {
    return (Has(trait::kSturdy) ? 130 : 110) - (profession == EProfession_fashi ? 10 : 0);
}

int HeroData::GetMaxTL() const {
    return 100 + (profession == EProfession_zhanshi ? 10 : 0) + (Has(trait::kEnduring) ? 10 : 0);
}

int HeroData::GetMaxJL() const {
    const int base = profession == EProfession_fashi ? 120 : profession == EProfession_zhanshi ? 100 : 110;
    return base + (Has(trait::kEnergetic) ? 10 : 0);
}

void HeroData::OutBack() {
    // Judged on the gold, health and gear the hero left with. One who dies keeps the old bag,
    // purse and shopping list.
    if (P() < RiskOfDeath()) {
        HP = 0;
        return;
    }
    BagList.clear();
    // At least 10, because 0 would mean dead.
    HP = R(10, 50);
    TL = R(10, 50);
    JL = R(10, 50);
    // Levels come first, as the purse, the mishaps and the new wishes go by the new level. At
    // level 50 the purse grows by 300 plus 6 to 8 percent of 2000, so by about 420 to 460.
    GainLevels();
    const int purse = R(6, 8);
    Gold = WrapAdd(Gold, Purse(purse, Level * 40) + 300);
    SufferMishaps();
    CreateBuyItem();
}

// Poor, ailing and badly equipped veterans die more often.
int HeroData::RiskOfDeath() const {
    // With 50 gold and a state of 2 this is 15 + 10 = 25; above level 30 with three items or fewer
    // it becomes 35.
    int risk = (Gold < 100 ? 15 : 5) + 5 * ToInt(HealthState);
    const auto worn = std::ranges::count_if(EquipIDS, [](int id) { return id != 0; });
    if (Level > 30 && worn <= 3) risk += 10;
    return risk;
}

void HeroData::GainLevels() {
    const int most = Level <= 50 ? 5 : Level <= 70 ? 4 : 3;
    // Gains are 3 to 6 levels up to level 50, 3 to 5 up to 70 and 3 or 4 beyond. At level 12 a
    // gain of 3 is raised to 4, and a quick learner then gets 5.
    int gain = R(2, most) + 1;
    if (Level < 15) gain = std::max(gain, 4);
    if (Has(trait::kQuickLearner)) ++gain;
    Level = std::min(Level + gain, kMaxLevel);
}

void HeroData::SufferMishaps() {
    // The second chance is drawn only when the first one missed.
    if (Level > 10 && (P() < 30 || (Level > 30 && P() <= 19))) RemoveRandomEquip();
    // The later ailments, 4 to 6, need a level above 35. An earlier ailment stays unless a new one
    // replaces it here.
    if (Level > 20 && P() <= 29) HealthState = static_cast<EHeroState>(R(1, Level > 35 ? 6 : 3));
}

// A part of the name that cannot be drawn or found stays empty.
std::string HeroData::GetName() {
    // 0 means not drawn yet. Both ids are saved, so the name survives loading.
    if (nameid1 == 0) DrawName();
    DataManager& tables = DataManager::Instance();
    const Row<NameConfig> first = tables.GetNameConfig(nameid1);
    const Row<NameConfig> second = tables.GetNameConfig(nameid2);
    return (first ? first->name1_zh : "") + "-" + (second ? second->name2_zh : "");
}

// Names are drawn from the Simplified Chinese columns, which every language shows.
void HeroData::DrawName() {
    nameid1 = R(1, kFirstNameCount);
    const int sex = heroConfig ? heroConfig->sex : 0;
    std::vector<int> seconds;
    for (const NameConfig& row : DataManager::Instance().GetNameConfigList()) {
        if (row.name2_sex == sex) seconds.push_back(row.id);
    }
    // nameid1 is set by now, so GetName does not try the draw again.
    if (seconds.empty()) return;
    nameid2 = seconds.at(static_cast<std::size_t>(R(0, static_cast<int>(seconds.size()) - 1)));
}

}  // namespace foothill
