#include "screens/more/map_pan.h"

#include <algorithm>

#include "widgets/ui_root.h"

namespace foothill {
namespace {

// A picture smaller than the window keeps its place on that axis.
float Keep(float value, float lowest, float highest) {
    return lowest <= highest ? std::clamp(value, lowest, highest) : value;
}

}  // namespace

void MapPan::Setup(Node& content, Rect bounds, Vec2 window) {
    content_ = content;
    bounds_ = bounds;
    window_ = window;
}

void MapPan::OnPointerDrag(Vec2 /*canvas*/, Vec2 delta) {
    if (!content_) return;
    // The finger moves in canvas units; the picture moves in those of its parent, which may be scaled.
    const Ref<UIRoot> root = UIRoot::Current();
    const Ref<Node> parent = content_->Parent();
    if (root && parent)
        delta = parent->WorldTransform().Inverse().Direction(root->Owner().WorldTransform().Direction(delta));
    const Vec2 half = window_ / 2.0f;
    Vec2 at = content_->Position() + delta;
    at.x = Keep(at.x, half.x - bounds_.max.x, -half.x - bounds_.min.x);
    at.y = Keep(at.y, half.y - bounds_.max.y, -half.y - bounds_.min.y);
    content_->SetPosition(at);
}

}  // namespace foothill
