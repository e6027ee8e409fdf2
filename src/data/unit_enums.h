// What every kind of unit shares: its state and its facing.
#pragma once

namespace foothill {

enum class EAIState {
    EAIState_null = 0,
    EAIState_idle = 1,
    EAIState_die = 3,
    EAIState_Move = 4,
    EAIState_think = 5,
    EAIState_action = 6,
    EAIState_walk = 7,
    EAIState_run = 8,
    EAIState_Fishing = 9,
    EAIState_npc = 10,
    EAIState_attack = 11,
    EAIState_hurt = 12,
    EAIState_attack_wait = 13,
    EAIState_plantseed = 14,
    EAIState_zhuaqi = 15,  // held by the player
    EAIState_zhuaqi_Player = 16,
    EAIState_JinglingDoing = 17,       // an elf works on a crop
    EAIState_MoveBox = 19,             // carrying to a chest
    EAIState_JinglingRandomMove = 20,  // a random step
    EAIState_Mine = 21,
    EAIState_wurenjieff = 22,  // the drone collects
    EAIState_MoveToPlayer = 23,
    EAIState_MoveBox_addItemeff = 24,  // unloading at a chest
    EAIState_tuoniaosp1 = 25,          // the ostrich's special idles
    EAIState_tuoniaosp2 = 26,
    EAIState_MoveKd = 27,        // to a mine entrance
    EAIState_MoveKd_wait = 28,   // inside a mine entrance
    EAIState_Moveto_Build = 29,  // to a building's door
    EAIState_Build_wait = 30,    // inside a building
    EAIState_hero_out = 31,      // away from the town
    EAIState_hero_out_move = 32,
    EAIState_hero_movetogaoshiban = 34,  // to the notice board
    EAIState_hero_movetooutmap = 35,     // to the exit
    EAIState_hero_movetorukou = 36,      // to the entrance
    EAIState_Moveto_Build_outwait = 37,  // to a waiting spot
    EAIState_AI_hit = 51,
    EAIState_AI_playskill = 52,
    EAIState_win = 53,
    EAIState_AI_skillmove = 55,
};
using enum EAIState;

// Units that turn only sideways use right and left.
enum class EfaceType {
    EfaceType_null = -1,
    EfaceType_right = 0,
    EfaceType_down = 1,
    EfaceType_up = 2,
    EfaceType_left = 3,
};
using enum EfaceType;

}  // namespace foothill
