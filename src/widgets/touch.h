// What makes a node take the pointer: a touch area, the click guard, the click sound and the touch effect.
#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace foothill {

// A component that reacts to the pointer on its node, or, for a scroll view, on the touches below it.
class PointerReceiver : public Component {
public:
    // `canvas` is the finger's place in canvas units.
    virtual void OnPointerPress(bool /*pressed*/, Vec2 /*canvas*/) {}
    virtual void OnPointerDrag(Vec2 /*canvas*/, Vec2 /*delta*/) {}
    // The drag that moved beyond a click's reach, and its end.
    virtual void OnPointerDragStart(Vec2 /*canvas*/) {}
    virtual void OnPointerDragEnd(Vec2 /*canvas*/) {}
    virtual void OnPointerClick() {}
    virtual void OnPointerWheel(float /*notches*/) {}
    // The resting pointer came over the node's touch area, or left it.
    virtual void OnPointerHover(bool /*over*/) {}
    // A scroll view takes the drags of the touches below it as well as its own.
    virtual bool TakesDragsFromBelow() const { return false; }
};

class Touch : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    // Clicks on one widget closer than this in real time are dropped, so that a double tap does not open twice.
    static constexpr double kClickGuard = 0.3;

    // The touch area in the node's space: `size` around `centre`, or the widget's area moved by `centre`.
    std::optional<Rect> Area() const;
    bool Contains(Vec2 local) const;
    // A disabled button is still hit, and so still covers what lies behind it, but it does nothing.
    virtual bool Accepts() const { return true; }
    bool IsPressed() const { return pressed_; }

    // The click through the guard: the sound, the touch effect at `canvas`, then the node's handlers.
    bool TryClick(Vec2 canvas);

    void OnPointerPress(bool pressed, Vec2 canvas) override;

    Vec2 size{0};
    Vec2 centre{0};
    bool guard = true;
    bool sound = true;

protected:
    void OnDisable() override;

private:
    bool pressed_ = false;
    std::optional<double> last_click_;
};

}  // namespace foothill
