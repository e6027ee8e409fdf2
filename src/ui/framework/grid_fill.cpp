#include "ui/framework/grid_fill.h"

#include "widgets/grid.h"

namespace foothill {

void ClearGrid(Node& grid, const Node* keep) {
    for (const Ref<Node>& child : grid.LivingChildren()) {
        if (child.Pointer() != keep) child->Destroy();
    }
}

Node& AddGridCell(Node& grid, const Node& item, int index) {
    Node& cell = item.Clone(grid);
    cell.SetName(std::to_string(index));
    cell.Show();
    return cell;
}

void RepositionGrid(Node& grid) {
    if (const Ref<Grid> layout = grid.TryGet<Grid>()) layout->Reposition();
}

}  // namespace foothill
