// The random step of a unit that wanders the town on its own: heroes, elves and animals alike.
#pragma once

#include "engine/base/math.h"

namespace foothill {

struct WanderStep {
    int direction = 0;  // 1 right, 2 left, 3 a row down (y - 1), 4 a row up (y + 1)
    int x = 0;
    int y = 0;
};

// A direction drawn from the four, but two times in ten the last one again when there was one (`lastdes` above 0),
// and the tile one step that way from `tile`.
WanderStep DrawWanderStep(Vec2 tile, int lastdes);

}  // namespace foothill
