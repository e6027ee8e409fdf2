// Lays the node's active children out in cells, in the order of the tree, a line at a time.
#pragma once

#include "widgets/widget.h"

namespace foothill {

class Grid : public Component {
public:
    static void Describe(Schema& schema);

    // Places the children now. A hidden child, or one that is about to be destroyed, takes no cell.
    void Reposition();

    Vec2 cell{100};
    int perLine = 0;        // cells to a line; 0 for a single line
    bool vertical = false;  // lines run down the node, and cells fill them from the top
    // The point of the block of cells that lies on the node; at the top left, the first cell's centre does.
    Pivot pivot = Pivot::kTopLeft;

private:
    void OnStart() override { Reposition(); }
};

}  // namespace foothill
