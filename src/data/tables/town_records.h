// Records of the town: what stands and grows in it, its levels and its quests.
#pragma once

#include "data/build_type.h"
#include "data/enums.h"
#include "data/tables/record.h"

namespace foothill {

// Something that the player can buy and place.
struct BuildConfig : Record<"BuildConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, EBuildType, type);
    FIELD(3, int, w);       // columns of the footprint
    FIELD(4, int, h);       // rows of the footprint
    FIELD(5, int, brun);    // 1 blocks walkers
    FIELD(6, int, farmid);  // the CropsConfig that it grows or is
    FIELD(7, int, farmnum);
    FIELD(8, int, funid);
    FIELD(9, std::string, name);
    FIELD(10, std::string, desc);
    FIELD(11, std::string, model);
    FIELD(12, int, offx);  // pixels from the anchor tile's corner to the model
    FIELD(13, int, offy);
    FIELD(14, int, gold);                 // price of the first; 0 is paid by an advertisement
    FIELD(15, int, addgold);              // added for each one owned
    FIELD(16, std::string, modelsprite);  // of a tree or a flower
    FIELD(17, int, limitnum);             // 0 for no limit; a limit also forbids deleting
    FIELD(18, int, needlevel);            // town level
    FIELD(19, int, blimitshow);           // 1 is listed only once a shrine has revealed it
    FIELD(20, int, tag);                  // shop tab; 5 to 7 are house furniture
    FIELD(22, std::string, showres);      // sprite on its card
    FIELD(23, int, resw);
    FIELD(24, int, resh);
    FIELD(25, int, range);
    FIELD(26, int, nameid);
    FIELD(27, int, descid);
    FIELD(28, int, diamond);
    FIELD(30, int, doorx);  // tiles from the anchor tile to the door
    FIELD(31, int, doory);
    FIELD(32, int, doorxoff);
    FIELD(33, int, bshowname);  // 1 shows the name when tapped
    FIELD(34, int, resoff);     // height of a decoration's sprite on its card
};
using BuildConfigTable = ConfigTable<BuildConfig>;

// Something that grows or produces: a crop, an animal, a hive, a trap, a bed or an ore node.
struct CropsConfig : Record<"CropsConfig"> {
    FIELD(1, int, id);
    FIELD(2, std::string, resfix);  // prefix of its sprites
    FIELD(3, int, type);
    FIELD(4, int, alltime);        // seconds to grow or produce
    FIELD(5, List<int>, loot_id);  // produce, then seed; for a mushroom bed its two mushrooms
    FIELD(6, List<int>, loot_num);
    FIELD(7, List<int>, loot_pct);
    FIELD(8, int, pct);
    FIELD(9, std::string, name);
    FIELD(10, std::string, model);  // of an animal, hive, trap or bed
    FIELD(11, int, movespeed);      // of an animal
    FIELD(12, int, height);
    FIELD(13, int, bnew);  // look of a crop: 0 low, 1 tall, 2 tree
};
using CropsConfigTable = ConfigTable<CropsConfig>;

// Experience needed at one level.
struct LevelConfig : Record<"LevelConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, exp);  // to leave this town level
    FIELD(3, int, killnum);
    FIELD(4, int, fishexp);  // to leave this fishing level
    FIELD(5, int, petexp);   // to leave this pet level, at quality 2
};
using LevelConfigTable = ConfigTable<LevelConfig>;

// One quest of the chain.
struct TaskConfig : Record<"TaskConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, nextid);  // 0 or less ends the chain
    FIELD(3, std::string, taskname);
    FIELD(4, int, gold);  // reward
    FIELD(5, ETaskType, type);
    FIELD(6, int, tasknameid);
    FIELD(7, int, value);  // a build id or a town level, by type
};
using TaskConfigTable = ConfigTable<TaskConfig>;

}  // namespace foothill
