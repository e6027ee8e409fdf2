/*
 * Moves and mirrors layout nodes frame by frame or by tween. The facing and the shake each run a
 * counter down by the frame time and write the node's scale or position themselves. The button
 * instead starts a position tween on its target for each press, release or hover, and relies on
 * the rest place that it recorded when it started.
 */
#include "ui/framework/ui_motion_effects.h"

#include <cmath>

#include "core/battle_funcion.h"
#include "engine/platform/clock.h"
#include "widgets/tween.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"

namespace foothill {

namespace {

constexpr int kTurnOdds = 50;
constexpr char kReleaseEffect[] = "effect";

}  // namespace

void RandomFaceMono::OnUpdate() {
    ctime -= Clock::Delta();
    if (ctime >= 0) return;
    // Set to the full period, not added to it, so a frame's overshoot is dropped and turns come
    // slightly more than two seconds apart.
    ctime = kPeriod;
    // Turning about the upright axis mirrors the picture.
    const Vec2 scale = Owner().Scale();
    // The sign is drawn anew on the absolute width, so a draw may also leave the facing as it was.
    const float width = std::abs(scale.x);
    Owner().SetScale({BattleFuncion::GetRandomPCT() >= kTurnOdds ? -width : width, scale.y});
}

void RandomShake::SetShake(int shakex, float time) {
    ShakeX = shakex;
    // Equal at the start, so the shake begins at full strength; a call during a shake starts it
    // over.
    shaketime = shakeMaxtime = time;
    SetEnabled(true);
}

void RandomShake::OnUpdate() {
    shaketime -= Clock::Delta();
    Node& node = Owner();
    // Tested before the division below, so a shake given a time of 0 ends here and never divides
    // by it.
    if (shaketime <= 0) {
        node.SetPosition({0, node.Position().y});
        SetEnabled(false);
        return;
    }
    const int r = BattleFuncion::GetRandom(-ShakeX, ShakeX);
    // The time left scales the offset: with 0.5 of 1 second left, a draw of 4 gives x 2.
    node.SetPosition({shaketime * static_cast<float>(r) / shakeMaxtime, node.Position().y});
}

void UIButtonPosition::Describe(Schema& schema) {
    schema.Add("tweenTarget", &UIButtonPosition::tweenTarget)
        .Add("hover", &UIButtonPosition::hover)
        .Add("pressed", &UIButtonPosition::pressed)
        .Add("duration", &UIButtonPosition::duration);
}

void UIButtonPosition::OnStart() {
    hover = pressed;
    if (mStarted) return;
    mStarted = true;
    if (!tweenTarget) tweenTarget = Owner();
    // Read once, after the target has its default, because releases and disabling return the
    // target to this place.
    mPos = tweenTarget->Position();
}

void UIButtonPosition::OnEnable() {
    // Before the start, the rest place is not known yet, so nothing may move.
    if (mStarted) OnPointerHover(IsHovered());
}

void UIButtonPosition::OnDisable() {
    if (!mStarted || !tweenTarget) return;
    if (const Ref<TweenPosition> tween = tweenTarget->TryGet<TweenPosition>()) {
        tween->to = mPos;
        // Puts the target at its rest place at once, so that disabling in mid-move does not leave
        // it there.
        tween->Sample(1);
        tween->SetEnabled(false);
    }
}

void UIButtonPosition::OnPointerPress(bool down, Vec2 canvas) {
    if (!mStarted) return;
    if (down) {
        MoveTo(pressed);
        return;
    }
    const bool over = IsOver(canvas);
    MoveTo(over ? hover : mPos);
    // The effect child plays only for a release off the button. IsOver also answers false without
    // a touch area or a root, which counts as off.
    if (over) return;
    if (const Ref<Node> effect = Owner().Find(kReleaseEffect)) {
        effect->Show();
        for (const Ref<TweenAlpha>& tween : effect->GetAll<TweenAlpha>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
}

void UIButtonPosition::OnPointerHover(bool over) {
    if (mStarted) MoveTo(over ? hover : mPos);
}

bool UIButtonPosition::IsHovered() const {
    const Ref<UICamera> camera = UICamera::Current();
    const Ref<Touch> hovered = camera ? camera->Hovered() : nullptr;
    return hovered && &hovered->Owner() == &Owner();
}

bool UIButtonPosition::IsOver(Vec2 canvas) const {
    const Ref<Touch> touch = Owner().TryGet<Touch>();
    const Ref<UIRoot> root = UIRoot::Current();
    if (!touch || !root) return false;
    // The point goes from canvas to world and then into the button's own space, so the button's
    // position and scale are accounted for.
    return touch->Contains(Owner().WorldTransform().Inverse() * root->CanvasToWorld(canvas));
}

void UIButtonPosition::MoveTo(Vec2 place) {
    if (!tweenTarget) return;
    BeginTween<TweenPosition>(*tweenTarget, duration, place).curve = Curve();
}

}  // namespace foothill
