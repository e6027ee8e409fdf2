// Records of what the player holds, makes and sells.
#pragma once

#include "data/enums.h"
#include "data/tables/record.h"

namespace foothill {

// Something that the player can hold.
struct ItemConfig : Record<"ItemConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, icon);  // sprite in the bag and on the ground
    FIELD(4, std::string, desc);
    FIELD(5, EItemType, type);
    FIELD(6, int, nameid);
    FIELD(7, int, descid);
    FIELD(8, int, sell_gold);  // per unit
    FIELD(9, int, tili);
    FIELD(10, int, hp);
    FIELD(11, std::string, mine_res);  // stem of its sprites in a tank or a mine
    FIELD(12, int, fishsize);          // room taken in a tank
    FIELD(13, int, fishtype);          // the smallest tank that takes it, from 1
    FIELD(14, int, value1);            // main attribute at roll level 1
    FIELD(15, EAttID, attid);          // main attribute of equipment
    FIELD(16, int, subtype);
    FIELD(17, int, value2);  // gain per further roll level
};
using ItemConfigTable = ConfigTable<ItemConfig>;

// A good that heroes buy, or a material that goods are made of.
struct WeaponConfig : Record<"WeaponConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, res);  // sprite
    FIELD(4, int, offx);         // in the left hand
    FIELD(5, int, offy);
    FIELD(6, int, offx2);  // in the right hand
    FIELD(7, int, offy2);
    FIELD(8, EGoodType, type);
    FIELD(9, int, level);
    FIELD(10, int, subtype);  // kind of gear; 1 marks a consumable that heroes use by themselves
    FIELD(11, std::string, desc);
    FIELD(12, int, gold);               // what a hero pays
    FIELD(13, List<int>, material_id);  // items used up per unit; 0 is an empty slot
    FIELD(14, List<int>, material_num);
    FIELD(15, int, value);  // points that a consumable restores
    FIELD(16, int, tj);     // the town counter that a sale raises
};
using WeaponConfigTable = ConfigTable<WeaponConfig>;

// The production lines of a shop.
struct CreateConfig : Record<"CreateConfig"> {
    REQUIRED_FIELD(1, int, id);  // build id of the shop
    FIELD(2, int, line);
    FIELD(3, List<int>, line1_id);  // first good of each line
    FIELD(4, List<int>, line2_id);  // second good of each line, or 0
    FIELD(5, int, maxlevel);
};
using CreateConfigTable = ConfigTable<CreateConfig>;

// A recipe of the forge or the workstation.
struct ZhizuoConfig : Record<"ZhizuoConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, aimid);          // item made
    FIELD(3, List<int>, need_id);  // ingredients; 0 is an empty slot
    FIELD(4, List<int>, need_num);
    FIELD(5, int, time);  // seconds per unit
    FIELD(6, int, type);  // recipe group
};
using ZhizuoConfigTable = ConfigTable<ZhizuoConfig>;

}  // namespace foothill
