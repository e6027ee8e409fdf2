// Turns the pointer into widget events: press, release, click, drag, drop, hover and the wheel.
//
// Hits go from the front of the drawing order: the first touch area under the finger takes it, and only
// touches below the UI root count. A drag that begins on a widget inside a scroll view also moves the view.
#pragma once

#include "engine/scene/node.h"
#include "widgets/touch.h"

namespace foothill {

class UICamera : public Component {
public:
    // A finger that moves further than this from where it came down no longer clicks.
    static constexpr float kClickSlop = 24;
    // Nor does a drag start before it has moved this far.
    static constexpr float kDragThreshold = 6;

    // The camera made last that still lives; none before the first.
    static Ref<UICamera> Current();

    // The touch in front under a canvas point, leaving out `exclude` and all below it.
    Ref<Touch> HitTest(Vec2 canvas, const Node* exclude = nullptr) const;
    // Whether the finger came down on, or the pointer rests over, a widget with a touch area.
    bool IsOverWidget() const { return over_widget_; }
    Ref<Touch> Pressed() const { return pressed_; }
    // The touch that the resting pointer is over; none while it is over nothing.
    Ref<Touch> Hovered() const { return hovered_; }

    // Runs this frame's pointer processing again at once, so that a press that hit nothing reaches a joystick that
    // has just moved under it.
    void joyUpdate();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;
    // Before the screens, so that their updates see this frame's events.
    int UpdateOrder() const override { return -1000; }

    // The touch in front, and the scroll view whose content lies in front of it under the finger, if any.
    struct Hit {
        Ref<Touch> touch;
        Ref<PointerReceiver> scroll;
    };
    Hit Find(Vec2 canvas, const Node* exclude) const;
    const Node& HitRoot() const;
    void Process();
    void Down(Vec2 canvas);
    void Move(Vec2 canvas);
    void Up(Vec2 canvas);
    void Hover(Vec2 canvas);
    void TrackHover(const Ref<Touch>& hit);
    void Wheel(Vec2 canvas, float notches);
    void Cancel();

    Ref<Touch> pressed_;
    Ref<PointerReceiver> scroll_;  // a scroll view above the pressed widget
    Ref<Touch> hovered_;
    Vec2 press_canvas_{0};
    Vec2 last_canvas_{0};
    bool far_ = false;
    bool dragging_ = false;
    bool dragged_out_ = false;
    bool over_widget_ = false;
    bool pointer_seen_ = false;
};

}  // namespace foothill
