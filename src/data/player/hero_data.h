// The record of one visiting hero: who it is, what it wears, how it feels and what it wants to buy.
#pragma once

#include <array>
#include <string>

#include "data/enums.h"
#include "data/list.h"
#include "data/tables/hero_records.h"
#include "data/tables/item_records.h"
#include "data/tables/row.h"
#include "data/text_id.h"
#include "engine/base/binary.h"

namespace foothill {

// The indices of `HeroData::EquipIDS`.
namespace gear_slot {
inline constexpr int kMainHand = 0;  // the right one
inline constexpr int kOffHand = 1;
inline constexpr int kArmour = 2;
inline constexpr int kRing = 3;
inline constexpr int kNecklace = 4;
inline constexpr int kOther = 5;
inline constexpr int kCount = 8;
}  // namespace gear_slot

// The values of `HeroData::Special_preferences` that have an effect.
namespace trait {
inline constexpr int kBigEater = 1;
inline constexpr int kDrinker = 2;
inline constexpr int kSturdy = 8;
inline constexpr int kEnduring = 12;
inline constexpr int kEnergetic = 13;
inline constexpr int kQuickLearner = 14;
inline constexpr int kGenerous = 15;  // pays more at the inn
inline constexpr int kCount = 15;
}  // namespace trait

// Supplies that a hero has bought and carries.
struct HeroBagItem {
    int ID = 0;
    int Num = 0;
    Row<WeaponConfig> Config;
};

class HeroData {
public:
    static constexpr int kMaxLevel = 99;
    // The values in `buyStateList`.
    static constexpr int kWanted = 0;
    static constexpr int kBought = 1;
    // How much a hero without a thirst drinks, by a roll of 0 to 4.
    static constexpr std::array winePct{0, 1, 2, 2, 3};

    // An empty record, for `Load` to fill.
    HeroData() = default;
    // A hero who has just arrived, rolled from the template `id`.
    HeroData(int id, int uid, int lv);

    // Looks up the template.
    void init();
    void FirstInit();
    // Makes a new shopping list.
    void CreateBuyItem();
    // Settles the return from an outing; `HP` is 0 afterwards when the hero did not survive it.
    void OutBack();
    // The name is drawn when it is first asked for.
    std::string GetName();

    void AddBuyItem(int id, int num);
    void AddBagItem(int id, int num);
    void RemoveRandomEquip();
    bool CheckFoodCouldBuy(int /*id*/) const { return false; }
    int GetLeftWeaponID(int aimlv) const;

    int GetMaxHP() const;
    int GetMaxTL() const;
    int GetMaxJL() const;
    bool Has(int trait) const { return Special_preferences == trait; }

    // The text ids of the trait's and the ailment's names.
    int TraitText() const { return kTraitTexts[Special_preferences - 1]; }
    int HealthText() const { return kHealthTexts[ToInt(HealthState)]; }

    void Save(BinaryWriter& writer) const;
    void Load(BinaryReader& reader);
    // Mends stats and a tile that no play could have stored; answers how many it mended.
    int BoundValues();

    int ID = 0;  // of the template
    int UID = 0;
    int Level = 1;
    EProfession profession = EProfession_fashi;
    Row<HeroConfig> heroConfig;
    std::array<int, gear_slot::kCount> EquipIDS{};  // 0 is an empty slot
    int nameid1 = 0;
    int nameid2 = 0;
    int HP = 0;  // 0 is dead
    int TL = 0;  // stamina
    int JL = 0;  // energy
    int Gold = 0;
    EHeroState HealthState = EHeroState_normal;
    int Special_preferences = 0;  // the trait

    // The shopping list: three lists of one length.
    List<int> buyIDList;
    List<int> buyNumList;
    List<int> buyStateList;
    List<HeroBagItem> BagList;

    int FoodLikeID = 0;
    int WineLikeID = 0;
    int AniBaseID = 0;  // the WeaponActionConfig that moves the hands
    int BJujue = 0;     // 1 once turned down for the current expedition
    int LeftWeaponType = 0;
    int RightWeaponType = 0;
    bool bshilian = false;
    bool BfubenBack = false;  // the expedition has already settled this return

    // Where the hero was at the last save.
    int BOutMap = 0;
    int PosX = 0;
    int PosY = 0;

private:
    static constexpr TextRange kTraitTexts{5101, 5115};
    static constexpr TextRange kHealthTexts{5200, 5206};

    void RollPurseAndHealth();
    void RollProfession(int townLevel);
    void RollHands();
    void RollTastes();
    void RollArmour();
    int ArmourKind(int tier) const;
    int MainKind() const { return RightWeaponType; }
    int OffKind() const { return LeftWeaponType; }

    void WishForHands();
    void WishForMeal();
    void WishForPotions();
    void WishForGear(int townLevel);

    int RiskOfDeath() const;
    void GainLevels();
    void SufferMishaps();

    void DrawName();
};

}  // namespace foothill
