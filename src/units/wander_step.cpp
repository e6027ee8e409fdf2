/*
 * Cuts the tile to whole coordinates, draws a direction and moves one of the two coordinates by
 * one.
 */
#include "units/wander_step.h"

#include "core/battle_funcion.h"

namespace foothill {

WanderStep DrawWanderStep(Vec2 tile, int lastdes) {
    WanderStep step{
        .direction = BattleFuncion::GetRandom(1, 4), .x = static_cast<int>(tile.x), .y = static_cast<int>(tile.y)};
    // With the plain draw counted in, the last direction comes up in about 0.2 + 0.8 * 0.25 = 40%
    // of steps.
    if (lastdes > 0 && BattleFuncion::GetRandom(1, 10) <= 2) step.direction = lastdes;
    if (step.direction == 1) ++step.x;
    if (step.direction == 2) --step.x;
    if (step.direction == 3) --step.y;
    if (step.direction == 4) ++step.y;
    return step;
}

}  // namespace foothill
