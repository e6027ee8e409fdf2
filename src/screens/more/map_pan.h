// Drags a large picture about in both directions inside the clipping panel it sits on, keeping it over the window.
#pragma once

#include "engine/base/math.h"
#include "widgets/touch.h"

namespace foothill {

class MapPan : public PointerReceiver {
public:
    // The content is the child of this node that moves; `bounds` is its extent in its own space.
    void Setup(Node& content, Rect bounds, Vec2 window);

    bool TakesDragsFromBelow() const override { return true; }
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;

private:
    Ref<Node> content_;
    Rect bounds_;
    Vec2 window_{0};
};

}  // namespace foothill
