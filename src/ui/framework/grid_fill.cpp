/*
 * Clears, fills and lays out a grid of cloned cells, and tints cells found by their number names.
 */
#include "ui/framework/grid_fill.h"

#include "widgets/grid.h"
#include "widgets/sprite.h"

namespace foothill {

void ClearGrid(Node& grid, const Node* keep) {
    for (const Ref<Node>& child : grid.LivingChildren()) {
        // With `keep` null, every living child goes.
        if (child.Pointer() != keep) child->Destroy();
    }
}

Node& AddGridCell(Node& grid, const Node& item, int index) {
    Node& cell = item.Clone(grid);
    cell.SetName(std::to_string(index));
    // A copy of a hidden template has to be shown explicitly.
    cell.Show();
    return cell;
}

void RepositionGrid(Node& grid) {
    if (const Ref<Grid> layout = grid.TryGet<Grid>()) layout->Reposition();
}

void TintTabs(const Node& grid, int count, int chosen) {
    for (int tab = 1; tab <= count; ++tab) {
        const Ref<Node> node = grid.Find(std::to_string(tab));
        // A tab without a sprite is passed over like a missing one.
        if (const Ref<Sprite> sprite = node ? node->TryGet<Sprite>() : Ref<Sprite>()) {
            sprite->SetColor(tab == chosen ? colors::kWhite : kTabOff);
        }
    }
}

}  // namespace foothill
