// The closing moves these screens share: a card that shrinks away, a bar that slides off, and the close after them.
#pragma once

#include "engine/base/math.h"
#include "ui/framework/ui_logic_base.h"

namespace foothill {

// Plays the node's scale tween from 1 to 0.
void ShrinkAway(Node& node);
// Plays the node's position tween from where it stands to `to`, at once.
void MoveTo(Node& node, Vec2 to);
// Closes the screen's panel `seconds` from now, unless that panel has gone by then.
void CloseAfter(UILogicBase& logic, float seconds);

}  // namespace foothill
