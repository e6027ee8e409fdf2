// The row ids that the rules of the game name. Saves hold them, so they never change.
#pragma once

#include <array>

namespace foothill {

// Rows of the Item table.
namespace item_id {
inline constexpr int kPumpkin = 50;
inline constexpr int kCrystal = 51;
inline constexpr int kIronOre = 52;
inline constexpr int kGoldOre = 53;
inline constexpr int kCoal = 54;
// What a new game starts with, expeditions bring back and heroes offer for sale.
inline constexpr std::array kBasicMaterials{kPumpkin, kCrystal, kIronOre, kGoldOre, kCoal};
inline constexpr int kGold = 99;  // has no row: it goes to the purse
inline constexpr int kBomb = 600;
inline constexpr int kBombPack = 601;  // has no row: it becomes five bombs
inline constexpr int kPetExpOrb = 1000;
inline constexpr int kWings = 1001;
inline constexpr int kElfEgg = 2001;
inline constexpr int kProfessionTokenBase = 2100;  // plus the profession
}  // namespace item_id

// The `subtype` of gear in the Weapon table.
namespace gear_kind {
inline constexpr int kLongStaff = 1;
inline constexpr int kGreatsword = 2;
inline constexpr int kSmallShield = 3;
inline constexpr int kDagger = 4;
inline constexpr int kAxe = 5;
inline constexpr int kSpear = 6;
inline constexpr int kShortStaff = 7;
inline constexpr int kLargeShield = 8;
inline constexpr int kBow = 9;
inline constexpr int kArrow = 10;
inline constexpr int kLastHandGear = kArrow;
inline constexpr int kHeavyArmour = 11;
inline constexpr int kLightArmour = 12;
inline constexpr int kRing = 13;
inline constexpr int kNecklace = 14;
}  // namespace gear_kind

// Rows of the Weapon table.
namespace good_id {
inline constexpr int kGearPerKind = 100;
inline constexpr int kTopTier = 9;
constexpr int Gear(int kind, int tier) {
    return kind * kGearPerKind + tier;
}
inline constexpr int kFood = 10000;
inline constexpr int kOtherFood = 10001;  // liked, but never wished for
inline constexpr int kDrink = 10002;
inline constexpr int kOtherDrink = 10003;
inline constexpr int kHealingPotion = 11001;
inline constexpr int kManaPotion = 11002;
inline constexpr int kFirstElixir = 11003;  // elixirs come in pairs
inline constexpr int kLastElixir = 11010;
inline constexpr int kCureBase = 12000;  // plus the ailment; the row's sprite is also the ailment's icon
}  // namespace good_id

// Rows of the Build table.
namespace build_id {
inline constexpr int kWideGate = 2;
inline constexpr int kTallGate = 3;
inline constexpr int kCoop = 4;
inline constexpr int kBarn = 5;
inline constexpr int kPumpkinField = 21;
inline constexpr int kElf = 50;
inline constexpr int kDrone = 51;
inline constexpr int kChest = 52;
inline constexpr int kTownChest = 53;
inline constexpr int kShrine = 70;
inline constexpr int kBank = 80;
inline constexpr int kIronMine = 211;
inline constexpr int kGoldMine = 212;
inline constexpr int kFirstPath = 270;
inline constexpr int kLastPath = 272;  // the one that a new town is paved with
// The shop lists these three in place of the elf, the drone and the shrine.
inline constexpr int kElfCard = 500;
inline constexpr int kDroneCard = 501;
inline constexpr int kShrineCard = 502;
inline constexpr int kPotionShop = 608;
inline constexpr int kClinic = 609;
inline constexpr int kInn = 610;
inline constexpr int kFoodShop = 611;
inline constexpr int kFirstUnopened = 612;
inline constexpr int kLastUnopened = 614;
inline constexpr int kEntrance = 701;
inline constexpr int kExit = 702;
inline constexpr int kNoticeBoard = 703;
}  // namespace build_id

// Rows of the Crops table.
namespace crop_id {
inline constexpr int kAnimalWithoutProduce = 101;
inline constexpr int kOstrich = 104;
inline constexpr int kSlime = 140;
inline constexpr int kHive = 200;
inline constexpr int kFishTrap = 300;
inline constexpr int kMushroomBed = 320;
}  // namespace crop_id

// Rows of the Buff table.
namespace buff_id {
inline constexpr int kFirstEquipSkill = 201;
inline constexpr int kLastEquipSkill = 223;
}  // namespace buff_id

// Tables whose ids run from 1 without a gap.
inline constexpr int kHeroTemplateCount = 34;
inline constexpr int kFirstNameCount = 100;
inline constexpr int kStageCount = 50;
inline constexpr int kMaxTownLevel = 20;

inline constexpr int kFirstTaskId = 100;

}  // namespace foothill
