// Scrolls the content of a clipping panel: by dragging, with momentum after the finger lifts, and by the wheel.
//
// The view moves the panel's node and moves its clip back by as much, so the window stays put while the content,
// the panel's children, slides through it. Content that ends up beyond its edges springs back.
#pragma once

#include "widgets/touch.h"

namespace foothill {

class ScrollView : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    static constexpr float kWheelStep = 60;  // canvas units a notch

    // How far the content has moved from where it was laid out, in the parent's space.
    Vec2 Offset() const;
    // Moves the content by that much along the axis of the view, at once.
    void MoveBy(Vec2 delta);
    // Back to the start, as after refilling a list. A list that changes its content in place calls Refresh.
    void ResetPosition();
    // Measures the content again on the next frame, and springs back to its edges if it has to.
    void Refresh() { settled_ = false; }
    // What the widgets below cover, in the node's space.
    Rect ContentBounds() const;

    bool TakesDragsFromBelow() const override { return true; }
    void OnPointerPress(bool pressed, Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;
    void OnPointerWheel(float notches) override;

    bool horizontal = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    DrawGroup& Group() const;
    Vec2 CanvasToParent(Vec2 delta) const;
    Vec2 Along(Vec2 delta) const { return horizontal ? Vec2(delta.x, 0) : Vec2(0, delta.y); }
    // How far the content must move, in the parent's space, to fill the window again.
    Vec2 Overshoot() const;

    std::optional<Vec2> rest_;
    Vec2 velocity_{0};
    bool held_ = false;
    // At rest inside its edges, so there is nothing to measure until the content or the finger moves it.
    bool settled_ = false;
};

}  // namespace foothill
