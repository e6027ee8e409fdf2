/*
 * Tracks a drag through start_, which is set from pick-up until release and doubles as the sign
 * that a drag is on.
 */
#include "widgets/drag_drop.h"

#include "engine/scene/schema.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"

namespace foothill {

void DragDropItem::Describe(Schema& schema) {
    schema.Add("restore", &DragDropItem::restore);
}

void DragDropItem::OnPointerDragStart(Vec2 /*canvas*/) {
    start_ = Owner().Position();
    OnDragDropStart();
}

void DragDropItem::OnPointerDrag(Vec2 /*canvas*/, Vec2 delta) {
    const Ref<UIRoot> root = UIRoot::Current();
    const Ref<Node> parent = Owner().Parent();
    if (!start_ || !root || !parent) return;
    // The movement goes from canvas to world and then into the parent's space, as a direction,
    // because it is a difference and not a place.
    const Vec2 world = root->Owner().WorldTransform().Direction(delta);
    Owner().SetPosition(Owner().Position() + parent->WorldTransform().Inverse().Direction(world));
}

void DragDropItem::OnPointerDragEnd(Vec2 canvas) {
    if (!start_) return;
    const Ref<UICamera> camera = UICamera::Current();
    const Ref<Touch> target = camera ? camera->HitTest(canvas, &Owner()) : nullptr;
    OnDragDropRelease(target ? &target->Owner() : nullptr);
    // Cleared last, since the release hook still needs StartPosition to put the item back.
    start_.reset();
}

void DragDropItem::OnDragDropRelease(Node* surface) {
    const std::function<bool(Node*)> dropped = on_drop;
    const bool kept = dropped ? dropped(surface) : !restore;
    if (!kept) Owner().SetPosition(StartPosition());
}

void DragDropItem::OnDisable() {
    // Disabling in mid-drag returns the item, whatever `restore` says, and a drag end that follows
    // is ignored.
    if (start_) Owner().SetPosition(*start_);
    start_.reset();
}

}  // namespace foothill
