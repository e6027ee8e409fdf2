// Records of the house, the mine and the water, and of those who are met there.
#pragma once

#include "data/tables/record.h"

namespace foothill {

// A figure or a decoration on a map.
struct NpcConfig : Record<"NpcConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, model);
    FIELD(4, int, type);          // how a decoration is sorted in depth
    FIELD(5, std::string, face);  // portrait sprite
    FIELD(6, int, first_talk_id);
    FIELD(7, List<int>, random_talk_list);  // first and last talk id that may open a conversation
    FIELD(8, int, smallmapshow);
    FIELD(9, int, functype);  // service offered after the last line
    FIELD(10, int, bz);       // 1 sorts a show object by its position
    FIELD(11, int, nameid);
};
using NpcConfigTable = ConfigTable<NpcConfig>;

// One line of dialogue.
struct TalkConfig : Record<"TalkConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, nextid);  // 0 ends the conversation
    FIELD(3, std::string, info);
    FIELD(4, int, infoid);
    FIELD(5, int, value);
};
using TalkConfigTable = ConfigTable<TalkConfig>;

// The interior of a house.
struct HouseConfig : Record<"HouseConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, int, w);            // columns
    FIELD(3, std::string, res);  // asset of the interior
    FIELD(4, int, h);            // rows
    FIELD(5, int, type);
};
using HouseConfigTable = ConfigTable<HouseConfig>;

// One catch; several rows may describe one kind of fish.
struct FishingConfig : Record<"FishingConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(3, std::string, model);  // sprite
    FIELD(4, int, uid);            // kind of fish; 0 is junk
    FIELD(5, int, movespeed);
    FIELD(6, int, fastspeed);
    FIELD(7, int, fastcd);
    FIELD(8, int, pct);  // weight in the catch roll
    FIELD(9, int, needlevel);
    FIELD(10, int, needwater);  // 1 lives only in large water
    FIELD(11, int, neednum);
    FIELD(12, int, needfarmlevel);
    FIELD(13, int, needyuganlevel);
    FIELD(14, int, needshadownum);
    FIELD(15, int, needdistance);
    FIELD(16, int, lootid);    // item caught
    FIELD(17, int, needtime);  // tenths of a second to land it
};
using FishingConfigTable = ConfigTable<FishingConfig>;

// One layer of one mine.
struct MineConfig : Record<"MineConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, name);
    FIELD(3, std::string, res);  // prefix of the layer's sprites
    FIELD(5, int, width);        // the number of rows
    FIELD(6, int, height);       // the number of columns
    FIELD(7, int, layer);
    FIELD(8, int, type);            // id of the mine
    FIELD(9, List<int>, lootid);    // ores; 1 is any common ore
    FIELD(10, List<int>, lootnum);  // cells of each ore
    FIELD(11, int, nameid);
};
using MineConfigTable = ConfigTable<MineConfig>;

// The frames of a follower pet.
struct PetConfig : Record<"PetConfig"> {
    REQUIRED_FIELD(1, int, id);
    FIELD(2, std::string, model);  // prefix of its frames
    FIELD(3, int, idleframe);      // frames per facing
    FIELD(4, int, runframe);       // frames per facing
};
using PetConfigTable = ConfigTable<PetConfig>;

}  // namespace foothill
