/*
 * Counts the active children first, works out the size of the block from that, and then places
 * each child by its index.
 */
#include "widgets/grid.h"

#include "engine/scene/schema.h"

namespace foothill {

void Grid::Describe(Schema& schema) {
    schema.Add("cell", &Grid::cell)
        .Add("perLine", &Grid::perLine)
        .Add("vertical", &Grid::vertical)
        .Choice("pivot", &Grid::pivot, PivotNames());
}

void Grid::Reposition() {
    std::vector<Ref<Node>> placed;
    for (const Ref<Node>& child : Owner().LivingChildren()) {
        if (child->IsActive()) placed.push_back(child);
    }
    // Besides having nothing to place, a count of 0 with no perLine would divide by zero below.
    if (placed.empty()) return;
    const int count = static_cast<int>(placed.size());
    const int along = perLine > 0 ? std::min(perLine, count) : count;
    // Rounds up: 7 children at 3 to a line give (7 + 2) / 3 = 3 lines.
    const int lines = (count + along - 1) / along;
    const Vec2i cells = vertical ? Vec2i(lines, along) : Vec2i(along, lines);
    const Vec2 extent = Vec2(cells - Vec2i(1)) * cell;
    const Vec2 point = PivotPoint(pivot);
    // The extent runs between the centres of the outer cells: three columns of 100 span 200, so a
    // centred pivot starts at -100.
    const Vec2 offset{-point.x * extent.x, (1 - point.y) * extent.y};
    for (int i = 0; i < count; ++i) {
        const int line = i / along;
        const int place = i % along;
        const Vec2i at = vertical ? Vec2i(line, place) : Vec2i(place, line);
        placed[static_cast<std::size_t>(i)]->SetPosition(offset + Vec2(at.x * cell.x, -at.y * cell.y));
    }
}

}  // namespace foothill
