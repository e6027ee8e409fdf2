/*
 * Runs a value over time. Each update adds the frame's time to elapsed_, FactorAt turns that into
 * a factor by style and direction, and Sample puts the factor through the curve and hands it to
 * Apply. elapsed_ starts at minus the delay and counts in the direction of play.
 */
#include "widgets/tween.h"

#include <cmath>

#include "engine/platform/clock.h"
#include "engine/scene/schema.h"
#include "widgets/widget.h"

namespace foothill {

void Tween::Describe(Schema& schema) {
    schema.Add("duration", &Tween::duration)
        .Add("delay", &Tween::delay)
        .Choice("style", &Tween::style, {"once", "loop", "pingPong"})
        .Add("curve", &Tween::curve)
        .Add("group", &Tween::group);
}

void Tween::PlayGroup(Node& node, int group, bool forward) {
    for (const Ref<Tween>& tween : node.GetAll<Tween>()) {
        if (tween->group != group) continue;
        // Play comes first because ResetToBeginning picks the end to show from the direction it
        // sets.
        tween->Play(forward);
        tween->ResetToBeginning();
    }
}

void Tween::ResetToBeginning() {
    elapsed_ = -delay;
    applied_start_ = true;
    Sample(forward_ ? 0.0f : 1.0f);
}

void Tween::Play(bool forward) {
    // With a duration of 2, turning back at 0.5 sets elapsed_ to 1.5, and 1 - 0.75 gives the same
    // factor of 0.25. During the delay there is nothing to mirror.
    if (forward != forward_ && elapsed_ > 0) {
        // Turning round keeps the value where it is.
        elapsed_ = std::max(0.0f, duration - std::min(elapsed_, duration));
    }
    forward_ = forward;
    SetEnabled(true);
}

void Tween::Sample(float factor) {
    Apply(curve.Evaluate(factor * curve.EndTime()));
}

float Tween::FactorAt(float elapsed) const {
    // Without a duration the tween stands at its end at once, and the division below is avoided.
    if (duration <= 0) return forward_ ? 1.0f : 0.0f;
    const float run = std::max(elapsed, 0.0f) / duration;
    float factor = 0;
    switch (style) {
        case TweenStyle::kOnce:
            factor = std::min(run, 1.0f);
            break;
        case TweenStyle::kLoop:
            factor = run - std::floor(run);
            break;
        case TweenStyle::kPingPong: {
            // A lap is there and back: a run of 1.25 gives 0.75 on the way back.
            const float lap = std::fmod(run, 2.0f);
            factor = lap <= 1 ? lap : 2 - lap;
            break;
        }
    }
    return forward_ ? factor : 1 - factor;
}

// A delayed tween shows its start at once, so that a fade-in does not flash before it begins.
void Tween::OnStart() {
    if (!applied_start_) ResetToBeginning();
}

void Tween::OnUpdate() {
    elapsed_ += Clock::Delta();
    if (elapsed_ < 0) return;
    Sample(Factor());
    if (style == TweenStyle::kOnce && elapsed_ >= duration) Finish();
}

void Tween::Finish() {
    SetEnabled(false);
    applied_start_ = false;
    // The copy keeps the function alive while it runs, even if it sets a new on_finished.
    const std::function<void()> finished = on_finished;
    if (finished) finished();
}

Color TweenColor::Current() const {
    const Ref<Widget> widget = Owner().TryGet<Widget>();
    return widget ? widget->GetColor() : colors::kWhite;
}

void TweenColor::Apply(float eased) {
    if (const Ref<Widget> widget = Owner().TryGet<Widget>()) widget->SetColor(At(eased));
}

float TweenWidth::Current() const {
    const Ref<Widget> widget = Owner().TryGet<Widget>();
    return widget ? widget->Width() : 0.0f;
}

void TweenWidth::Apply(float eased) {
    if (const Ref<Widget> widget = Owner().TryGet<Widget>()) widget->SetWidth(At(eased));
}

}  // namespace foothill
