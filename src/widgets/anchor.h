// Keeps a node at a side or corner of the canvas, inside the screen's safe area, at the offset it was laid out with.
#pragma once

#include <optional>

#include "widgets/widget.h"

namespace foothill {

class Anchor : public Component {
public:
    static void Describe(Schema& schema);

    // Places the node again, as after a change of the safe area.
    void Refresh();

    Pivot side = Pivot::kCentre;
    bool safe = true;  // keeps out of the margins that a notch or a rounded corner hides

private:
    void OnStart() override { Refresh(); }
    void OnEnable() override;

    std::optional<Vec2> offset_;
};

// The point of the canvas at that side, moved inside the safe area when asked.
Vec2 AnchorPoint(Pivot side, bool safe);

}  // namespace foothill
