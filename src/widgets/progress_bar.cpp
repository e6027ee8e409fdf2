/*
 * Keeps a value from 0 to 1 and shows it through a foreground and a thumb. Moves over time and the
 * slider's touches both end in SetValue, which snaps the value, calls Show and then tells
 * `on_change`. Show notes the foreground's full size before it first narrows it, and FullArea
 * relies on that size afterwards.
 */
#include "widgets/progress_bar.h"

#include <cmath>

#include "engine/platform/clock.h"
#include "engine/scene/schema.h"
#include "widgets/sprite.h"
#include "widgets/ui_root.h"

namespace foothill {

void ProgressBar::Describe(Schema& schema) {
    schema.Add("foreground", &ProgressBar::foreground)
        .Add("thumb", &ProgressBar::thumb)
        .Add("value", &ProgressBar::value)
        .Add("steps", &ProgressBar::steps);
}

float ProgressBar::Snapped(float raw) const {
    const float clamped = Clamp01(raw);
    // One place or fewer means a smooth value, and also keeps the division below from being by
    // zero. With 5 steps, 0.6 becomes 2.4 of 4 places, rounds to 2 and gives 0.5.
    if (steps <= 1) return clamped;
    const float places = static_cast<float>(steps - 1);
    // Halfway between two places goes to the even one, so a thumb midway never favours the larger count.
    return std::nearbyint(clamped * places) / places;
}

void ProgressBar::SetValue(float raw) {
    // Setting a value outright ends a move that is under way.
    target_.reset();
    const float snapped = Snapped(raw);
    const bool changed = snapped != value;
    value = snapped;
    Show();
    if (!changed) return;
    // Called through a copy, so the handler may replace `on_change` while it runs.
    const std::function<void()> changed_handler = on_change;
    if (changed_handler) changed_handler();
}

void ProgressBar::MoveTowards(float target, float speed) {
    target_ = Clamp01(target);
    speed_ = speed;
}

void ProgressBar::OnUpdate() {
    if (!target_) return;
    const float target = *target_;
    SetValue(foothill::MoveTowards(value, target, speed_ * Clock::Delta()));
    // SetValue has just cleared the target, so it is put back until the value arrives.
    if (value != target) target_ = target;
}

void ProgressBar::OnStart() {
    value = Snapped(value);
    Show();
}

Rect ProgressBar::FullArea() const {
    const Rect area = foreground->Area();
    if (!full_size_) return area;
    // The foreground's own area shrinks with the value, so the full one is rebuilt around its
    // pivot: 200 wide with a pivot in the middle runs from -100 to 100.
    const Vec2 below = *full_size_ * PivotPoint(foreground->GetPivot());
    return {-below, *full_size_ - below};
}

void ProgressBar::Show() {
    if (!foreground) return;
    if (!full_size_) full_size_ = foreground->Size();
    const Ref<Sprite> sprite = foreground->Owner().TryGet<Sprite>();
    if (sprite && sprite->Mode() == SpriteMode::kFilled) {
        sprite->SetFillAmount(value);
    } else {
        foreground->SetWidth(full_size_->x * value);
        // Nothing at all is better than a sliced sprite squeezed below its borders.
        foreground->Owner().SetActive(value > 0);
    }
    if (!thumb || !thumb->Parent()) return;
    const Rect full = FullArea();
    const Vec2 end{full.min.x + full.Size().x * value, full.Centre().y};
    // The thumb may hang under another parent, so the end of the bar goes through world space into
    // that parent's space. Only x is taken over, and the thumb keeps its height.
    const Vec2 world = foreground->Owner().WorldTransform() * end;
    const Vec2 local = thumb->Parent()->WorldTransform().Inverse() * world;
    thumb->SetX(local.x);
}

void Slider::OnPointerPress(bool pressed, Vec2 canvas) {
    if (pressed) SetFromCanvas(canvas);
}

void Slider::OnPointerDrag(Vec2 canvas, Vec2 /*delta*/) {
    SetFromCanvas(canvas);
}

void Slider::SetFromCanvas(Vec2 canvas) {
    const Ref<UIRoot> root = UIRoot::Current();
    if (!foreground || !root) return;
    const Vec2 local = foreground->Owner().WorldTransform().Inverse() * root->CanvasToWorld(canvas);
    const Rect full = FullArea();
    if (full.Size().x <= 0) return;
    // A touch at 50 on a bar from -100 to 100 gives 0.75. Touches past the ends are clamped by
    // SetValue.
    SetValue((local.x - full.min.x) / full.Size().x);
}

}  // namespace foothill
