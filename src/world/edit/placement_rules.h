// The spot rules that placing a new piece and moving a placed one share.
#pragma once

#include "data/build_type.h"

namespace foothill {

class BuildItem;

// A bridge stays inside the grid, off its outer row and column, so that its walk flag has a tile to land on.
bool BridgeSpotInGrid(int column, int row);

// The second chance of a chest or a sprinkler whose footprint is not free; `except` is the piece being moved, which
// does not count as standing in its own way. Any other type gets none.
//   A chest may stand on a bridge's own tile that no other chest has.
//   A sprinkler may stand in the 4 x 4 square of a field, except on the field's tile one row below its anchor, where no
//   other sprinkler stands; the first field in the list whose square holds the tile decides. The square reaches past
//   the field, so the tile must also be owned ground on which no building but a field stands.
bool SecondChance(EBuildType type, int column, int row, const BuildItem* except);

}  // namespace foothill
