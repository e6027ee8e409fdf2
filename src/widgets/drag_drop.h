// A widget that the finger can pick up and carry: it follows the drag and, let go, asks where it landed.
#pragma once

#include <functional>
#include <optional>

#include "widgets/touch.h"

namespace foothill {

class DragDropItem : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    // Called with the widget under the finger, or none, when the item is let go. It answers whether the item stays
    // where it was dropped; without a handler, or when it says no, the item goes back to where it was picked up.
    std::function<bool(Node* target)> on_drop;
    bool IsDragging() const { return start_.has_value(); }

    void OnPointerDragStart(Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;
    void OnPointerDragEnd(Vec2 canvas) override;

    bool restore = true;  // go back when nothing takes it

protected:
    // The hooks of a game's own kind of item. The start comes after the item noted where it was picked up.
    virtual void OnDragDropStart() {}
    // `surface` is the widget under the finger, or none. This puts the item back unless `on_drop` keeps it.
    virtual void OnDragDropRelease(Node* surface);
    // Where it was picked up, in its parent's space.
    Vec2 StartPosition() const { return start_.value_or(Owner().Position()); }

    void OnDisable() override;

private:
    std::optional<Vec2> start_;
};

}  // namespace foothill
