// An item's picture and count, as bags, shops and rewards show them.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace foothill {

class Sprite;

// The item's icon on the sprite; an unknown item shows no picture.
void ShowItemIcon(Sprite& icon, int item_id);
// A slot piece: its "icon" shows the item and its "Label", when it has one, the count.
void ShowItemSlot(Node& slot, int item_id, std::string count);

}  // namespace foothill
