// Filling a grid from a template: one shown copy for each entry, named by its place, then the grid laid out again;
// and tinting a row of tabs that is such a grid.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace foothill {

// Destroys what the grid holds, all but `keep` when it lies in the grid. Doomed cells take no place in the layout.
void ClearGrid(Node& grid, const Node* keep = nullptr);
// A shown copy of `item` under `grid`, named by `index` in decimal.
Node& AddGridCell(Node& grid, const Node& item, int index);
// Places the grid's cells now, when the node has a grid.
void RepositionGrid(Node& grid);

// `fill(cell, entry)` sets up each copy. The template may lie in the grid, hidden; it is kept.
template <class Entries, class Fill>
void FillGrid(Node& grid, const Node& item, const Entries& entries, Fill&& fill) {
    ClearGrid(grid, &item);
    int index = 0;
    for (const auto& entry : entries) fill(AddGridCell(grid, item, index++), entry);
    RepositionGrid(grid);
}

// The tint of the tabs that are not chosen.
inline constexpr Color kTabOff = Color::Bytes(138, 224, 165);
// Tints the tabs named 1 to `count` under `grid`: the chosen one white, the others `kTabOff`. A missing one is skipped.
void TintTabs(const Node& grid, int count, int chosen);

}  // namespace foothill
