// Bars and sliders: a foreground that shows a value from 0 to 1, and a thumb that rides its end.
#pragma once

#include <functional>
#include <optional>

#include "widgets/touch.h"
#include "widgets/widget.h"

namespace foothill {

class ProgressBar : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    float Value() const { return value; }
    // Clamped to 0 to 1 and rounded to the steps; tells `on_change` when the value changes.
    void SetValue(float raw);
    // Moves the value towards `target` by `speed` a second, as an amount that is counted up.
    void MoveTowards(float target, float speed);
    bool IsMoving() const { return target_.has_value(); }

    // A filled sprite fills by the value; any other widget is made as wide as the value's share of its width.
    Ref<Widget> foreground;
    Ref<Node> thumb;
    float value = 1;
    int steps = 0;  // above 1, the value keeps to that many evenly spaced places
    std::function<void()> on_change;

protected:
    // The foreground's extent along the bar when full, in the foreground's space.
    Rect FullArea() const;
    void OnStart() override;
    void Show();

private:
    void OnUpdate() override;
    float Snapped(float raw) const;

    std::optional<Vec2> full_size_;
    std::optional<float> target_;
    float speed_ = 0;
};

// A bar that the finger sets, on a node that has a touch.
class Slider : public ProgressBar {
public:
    static void Describe(Schema& schema) { ProgressBar::Describe(schema); }

    void OnPointerPress(bool pressed, Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;

private:
    void SetFromCanvas(Vec2 canvas);
};

}  // namespace foothill
