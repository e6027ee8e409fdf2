// The coin burst as screens ask for it: from one node to another, such as from a reward to the gold counter.
#pragma once

#include "engine/scene/node.h"

namespace foothill {

// The spread and the pause before the coins fly, in world units and seconds.
inline constexpr float kCoinSpread = 0.2f;
inline constexpr float kCoinPause = 0.5f;

// Nothing while a burst runs, or before the collector exists.
void BurstCoins(int count, const Node& from, const Node& to, float spread = kCoinSpread, float pause = kCoinPause);

}  // namespace foothill
