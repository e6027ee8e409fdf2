#include "widgets/scroll_view.h"

#include <cmath>

#include "engine/draw/drawable.h"
#include "engine/platform/clock.h"
#include "engine/scene/schema.h"
#include "widgets/ui_root.h"
#include "widgets/widget.h"

namespace foothill {
namespace {

// Momentum keeps this share of itself after each thirtieth of a second, and stops below a crawl.
constexpr float kMomentumKept = 0.92f;
constexpr float kSlowest = 5;
// Content beyond the edges closes this share of the gap each thirtieth of a second.
constexpr float kSpring = 0.3f;

// One walk down the tree, carrying the transform, since a map in a scroll view holds thousands of cells.
void AddBounds(const Node& node, const Affine& to_view, std::optional<Rect>& bounds) {
    for (const auto& child : node.AllChildren()) {
        if (!child->IsActive() || child->IsDoomed()) continue;
        const Affine to_child = to_view * child->LocalTransform();
        if (const auto* widget = dynamic_cast<const Widget*>(child->OwnDrawable())) {
            const Rect area = to_child * widget->Area();
            bounds = bounds ? bounds->Union(area) : area;
        }
        AddBounds(*child, to_child, bounds);
    }
}

}  // namespace

void ScrollView::Describe(Schema& schema) {
    schema.Add("horizontal", &ScrollView::horizontal);
}

DrawGroup& ScrollView::Group() const {
    return Owner().Get<DrawGroup>();
}

void ScrollView::OnStart() {
    if (!rest_) rest_ = Owner().Position() + Group().ClipOffset() * Owner().Scale();
}

Vec2 ScrollView::Offset() const {
    return rest_ ? Owner().Position() - *rest_ : Vec2(0);
}

void ScrollView::MoveBy(Vec2 delta) {
    if (!rest_) OnStart();
    const Vec2 along = Along(delta);
    settled_ = false;
    Node& node = Owner();
    node.SetPosition(node.Position() + along);
    const Vec2 scale = node.Scale();
    DrawGroup& group = Group();
    group.SetClipOffset(group.ClipOffset() -
                        Vec2(scale.x != 0 ? along.x / scale.x : 0, scale.y != 0 ? along.y / scale.y : 0));
}

void ScrollView::ResetPosition() {
    velocity_ = Vec2(0);
    MoveBy(-Offset());
}

Rect ScrollView::ContentBounds() const {
    std::optional<Rect> bounds;
    AddBounds(Owner(), Affine{}, bounds);
    return bounds.value_or(Rect{});
}

Vec2 ScrollView::Overshoot() const {
    const std::optional<Rect> clip = Group().Clip();
    if (!clip) return Vec2(0);
    const Rect content = ContentBounds();
    const Vec2 scale = Owner().Scale();
    // In the node's space the content stands still and the window moves against the offset.
    Vec2 gap{0};
    if (horizontal) {
        if (content.Size().x <= clip->Size().x || clip->min.x < content.min.x) {
            gap.x = clip->min.x - content.min.x;
        } else if (clip->max.x > content.max.x) {
            gap.x = clip->max.x - content.max.x;
        }
    } else if (content.Size().y <= clip->Size().y || clip->max.y > content.max.y) {
        gap.y = clip->max.y - content.max.y;
    } else if (clip->min.y < content.min.y) {
        gap.y = clip->min.y - content.min.y;
    }
    return gap * scale;
}

Vec2 ScrollView::CanvasToParent(Vec2 delta) const {
    const Ref<UIRoot> root = UIRoot::Current();
    const Ref<Node> parent = Owner().Parent();
    if (!root || !parent) return delta;
    return parent->WorldTransform().Inverse().Direction(root->Owner().WorldTransform().Direction(delta));
}

void ScrollView::OnPointerPress(bool pressed, Vec2 /*canvas*/) {
    held_ = pressed;
    settled_ = false;
    if (pressed) velocity_ = Vec2(0);
}

void ScrollView::OnPointerDrag(Vec2 /*canvas*/, Vec2 delta) {
    const Vec2 step = Along(CanvasToParent(delta));
    MoveBy(step);
    const float frame = std::max(Clock::UnscaledDelta(), 1.0f / Clock::kMaxFramesPerSecond);
    velocity_ = LerpUnclamped(velocity_, step / frame, 0.5f);
}

void ScrollView::OnPointerWheel(float notches) {
    velocity_ = Vec2(0);
    // A notch away from the player shows what lies above, or to the left.
    const Vec2 step = horizontal ? Vec2(notches * kWheelStep, 0) : Vec2(0, -notches * kWheelStep);
    MoveBy(CanvasToParent(step));
    MoveBy(Overshoot());
}

void ScrollView::OnUpdate() {
    if (held_ || !rest_ || settled_) return;
    const float frames = Clock::UnscaledDelta() * Clock::kMaxFramesPerSecond;
    const Vec2 overshoot = Overshoot();
    if (glm::length(overshoot) > 0.5f) {
        velocity_ = Vec2(0);
        MoveBy(overshoot * std::min(1.0f, kSpring * frames));
        return;
    }
    if (overshoot != Vec2(0)) MoveBy(overshoot);
    if (glm::length(velocity_) < kSlowest) {
        velocity_ = Vec2(0);
        settled_ = true;
        return;
    }
    MoveBy(velocity_ * Clock::UnscaledDelta());
    velocity_ *= std::pow(kMomentumKept, frames);
}

}  // namespace foothill
