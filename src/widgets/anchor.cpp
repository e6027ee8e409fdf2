/*
 * Finds the canvas point of a side, turns it into the parent's space and adds the offset recorded
 * on the first Refresh.
 */
#include "widgets/anchor.h"

#include "engine/platform/device.h"
#include "engine/scene/schema.h"
#include "widgets/ui_root.h"

namespace foothill {

void Anchor::Describe(Schema& schema) {
    schema.Choice("side", &Anchor::side, PivotNames()).Add("safe", &Anchor::safe);
}

Vec2 AnchorPoint(Pivot side, bool safe) {
    const Vec2 along = PivotPoint(side);
    // The canvas has its origin in the middle: at a width of 1000 the right side is at 500, and a
    // right inset of 40 moves it to 460.
    Vec2 point = (along - Vec2(0.5f)) * Display::Size();
    if (!safe) return point;
    const Insets insets = Display::SafeArea();
    if (along.x == 0) point.x += insets.left;
    if (along.x == 1) point.x -= insets.right;
    if (along.y == 0) point.y += insets.bottom;
    if (along.y == 1) point.y -= insets.top;
    return point;
}

void Anchor::OnEnable() {
    // Before the first Refresh there is no offset to keep; OnStart makes that first call.
    if (offset_) Refresh();
}

void Anchor::Refresh() {
    Node& node = Owner();
    // Recorded once, before the node is moved. Reading it again later would add the anchor point a
    // second time.
    if (!offset_) offset_ = node.Position();
    const Ref<UIRoot> root = UIRoot::Current();
    const Ref<Node> parent = node.Parent();
    if (!root || !parent) return node.SetPosition(AnchorPoint(side, safe) + *offset_);
    const Vec2 world = root->CanvasToWorld(AnchorPoint(side, safe));
    node.SetPosition(parent->WorldTransform().Inverse() * world + *offset_);
}

}  // namespace foothill
