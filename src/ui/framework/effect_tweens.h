// The fades and pops that the framework plays on panels and objects, through each node's own tweens.
#pragma once

#include "engine/scene/node.h"

namespace foothill {

// Takes the node's alpha tween (adding one when it has none), aims it, and plays it from its start.
void FadeAlpha(Node& node, float from, float to, float duration, float delay = 0);

}  // namespace foothill
