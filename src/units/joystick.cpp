/*
 * Turns touches into a direction for two on-screen sticks that share JoystickBase. A press or drag
 * goes through UpdateAxis, which moves the thumb and stores the axis; UpdateJoy then reports a
 * hold through the handlers, and Release or OnDisable reports the end. Setup places a stick at its
 * start or, when GlobalVariable::BJoyFree is off, at the place saved in Prefs. The handlers and
 * the floating stick's last place are static, so they outlive a single stick.
 */
#include "units/joystick.h"

#include <cmath>

#include "core/global_variable.h"
#include "engine/base/fresh_start.h"
#include "engine/platform/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/platform/prefs.h"
#include "engine/scene/schema.h"
#include "widgets/tween.h"

namespace foothill {
namespace {

constexpr float kAxisDegreesPerRadian = 57.29578F;
constexpr Vec2 kFloatingStart{0, -320};
constexpr Vec2 kFixedStart{0, -360};

// The mine and the house hand the sticks their calls when they are entered; the floating stick keeps its last place
// for the run.
const bool kStartsAfresh = AtEveryFreshStart([] {
    Joystick::On_JoystickHolding = nullptr;
    Joystick::On_JoystickMoveEnd = nullptr;
    // Two zeros stand for no remembered place, and OnCreate then uses kFloatingStart.
    Joystick::lastx = Joystick::lasty = 0;
    JoystickBall::On_JoystickHolding = nullptr;
    JoystickBall::On_JoystickMoveEnd = nullptr;
});

}  // namespace

void JoystickBase::Describe(Schema& schema) {
    schema.Add("radius", &JoystickBase::radius)
        .Add("minAlpha", &JoystickBase::minAlpha)
        .Add("limit", &JoystickBase::isLimitInCircle)
        .Add("bg", &JoystickBase::bg)
        .Add("thumb", &JoystickBase::thumb);
}

float JoystickBase::Axis2Angle(Vec2 axis, bool inDegree) {
    // With x as the first argument the angle is measured from straight up and grows clockwise: (0,
    // 1) gives 0, (1, 0) gives 90 and (-1, 0) gives -90 degrees.
    const float angle = std::atan2(axis.x, axis.y);
    return inDegree ? angle * kAxisDegreesPerRadian : angle;
}

void JoystickBase::Lighting(float alpha) {
    if (root) root->SetAlpha(alpha);
}

void JoystickBase::SetJoystickSize(int size) {
    // The size is a radius, so 100 makes the widget 200 by 200.
    if (root) root->SetSize(Vec2(static_cast<float>(2 * size)));
}

// The UI root stands at the canvas centre at scale 1, so UI space is canvas space.
Vec2 JoystickBase::ScreenPos_to_KivPos(Vec2 screenPos) {
    return Display::ScreenToCanvas(screenPos);
}

// Saves the current place in whole units for Setup to read; it does not change BJoyFree itself.
void JoystickBase::SetJoyFreeFalse() {
    Prefs::SetInt("Joyx", static_cast<int>(Owner().Position().x));
    Prefs::SetInt("Joyy", static_cast<int>(Owner().Position().y));
}

void JoystickBase::Setup(Vec2 start) {
    Owner().SetName(joystickName);
    // Must come before SetJoystickSize and Lighting, which do nothing without a root.
    root = Owner().TryGet<Widget>();
    uiCamera = UICamera::Current();
    if (bg) bg->Owner().SetPosition(Vec2(0));
    if (thumb) thumb->Owner().SetPosition(Vec2(0));
    SetJoystickSize(radius);
    Lighting(minAlpha);
    Owner().SetPosition(start);
    if (!GlobalVariable::BJoyFree) {
        Owner().SetPosition({static_cast<float>(Prefs::GetInt("Joyx", static_cast<int>(kFixedStart.x))),
                             static_cast<float>(Prefs::GetInt("Joyy", static_cast<int>(kFixedStart.y)))});
    }
}

// True outside the dead zone.
bool JoystickBase::UpdateAxis(Vec2 canvas) {
    Vec2 offset = canvas - Owner().Position();
    const float length = glm::length(offset);
    const float limit = static_cast<float>(radius);
    // With radius 100 a touch 150 to the right is pulled back to 100, giving the axis (1, 0). With
    // the limit off the offset stays 150 and the axis becomes 1.5. The radius must not be 0, as
    // the offset is divided by it.
    if (isLimitInCircle && length > limit) offset *= limit / length;
    if (thumb) thumb->Owner().SetPosition(offset);
    lastJoystickAxis = joystickAxis;
    joystickAxis = offset / limit;
    // The dead zone is compared with the offset in canvas units, not with the axis.
    return glm::length(offset) >= kDeadZone;
}

void JoystickBase::OnPointerPress(bool pressed, Vec2 canvas) {
    if (pressed) {
        Press(canvas);
    } else {
        Release(canvas);
    }
}

void JoystickBase::Press(Vec2 canvas) {
    Lighting(1);
    presstime = Clock::Time();
    // A press inside the dead zone does not count as holding until a drag leaves it.
    isHolding = UpdateAxis(canvas);
}

void JoystickBase::OnPointerDrag(Vec2 canvas, Vec2 /*delta*/) {
    // Only ever sets the flag: sliding back to the centre does not end the hold.
    if (UpdateAxis(canvas)) isHolding = true;
}

void JoystickBase::Release(Vec2 canvas) {
    // The axis is updated once more so that the end handler sees the final direction. The handler
    // is also called for a touch that never left the dead zone.
    UpdateAxis(canvas);
    RaiseMoveEnd();
    if (thumb) thumb->Owner().SetPosition(Vec2(0));
    FadeOut();
    isHolding = false;
}

void JoystickBase::FadeOut() {
    const Ref<TweenAlpha> fade = Owner().TryGet<TweenAlpha>();
    // Without a tween the stick stays at the full brightness that Press gave it.
    if (!fade) return;
    fade->from = 1;
    fade->to = minAlpha;
    fade->ResetToBeginning();
    fade->PlayForward();
}

void JoystickBase::OnEnable() {
    if (thumb) thumb->Owner().SetPosition(Vec2(0));
}

void JoystickBase::OnDisable() {
    if (!isHolding) return;
    // Cleared before the handler runs, so disabling the stick again does not report a second end.
    // The report is needed because a held stick may vanish before its release.
    isHolding = false;
    RaiseMoveEnd();
}

void JoystickBase::UpdateJoy() {
    // The delay counts from the press, not from leaving the dead zone. Once it has passed, the
    // handler is called on each update while the hold lasts.
    if (isHolding && Clock::Time() - presstime > kHoldDelay) RaiseHolding();
    const bool overWidget = uiCamera && uiCamera->IsOverWidget();
    if (overWidget || !GlobalVariable::BJoyFree || !Input::WentDown()) return;
    if (FloatTo(ScreenPos_to_KivPos(Input::Position())) && uiCamera) uiCamera->joyUpdate();
}

bool JoystickBase::FloatTo(Vec2 pointer) {
    // Canvas x is 0 at the centre, so this bound lies kFloatMinMove short of the right edge.
    const float limitX = static_cast<float>(Display::kWidth / 2) - kFloatMinMove;
    if (pointer.y > kFloatLimitY || pointer.x > limitX) return false;
    if (glm::distance(pointer, Owner().Position()) <= kFloatMinMove) return false;
    // The old direction must not carry over to the new place.
    joystickAxis = lastJoystickAxis = Vec2(0);
    Owner().SetPosition(pointer);
    return true;
}

void Joystick::OnCreate() {
    joystick = *this;
    isHolding = false;
    Setup(lastx != 0 || lasty != 0 ? Vec2(lastx, lasty) : kFloatingStart);
}

void Joystick::UpdateJoy() {
    const Vec2 before = Owner().Position();
    JoystickBase::UpdateJoy();
    const Vec2 after = Owner().Position();
    // Only a move made by the base update is remembered, so the next floating stick starts where
    // this one was last put.
    if (after == before) return;
    lastx = after.x;
    lasty = after.y;
}

void Joystick::RaiseHolding() {
    if (On_JoystickHolding) On_JoystickHolding(*this);
}

void Joystick::RaiseMoveEnd() {
    if (On_JoystickMoveEnd) On_JoystickMoveEnd(*this);
}

void Joystick::FadeOut() {
    JoystickBase::FadeOut();
    if (thumb) thumb->Owner().SetPosition(Vec2(0));
}

void JoystickBall::OnCreate() {
    joystick = *this;
    Setup(kFixedStart);
}

void JoystickBall::OnPointerClick() {
    if (thumb) thumb->Owner().SetPosition(ScreenPos_to_KivPos(Input::Position()));
}

void JoystickBall::RaiseHolding() {
    if (On_JoystickHolding) On_JoystickHolding(*this);
}

void JoystickBall::RaiseMoveEnd() {
    if (On_JoystickMoveEnd) On_JoystickMoveEnd(*this);
}

}  // namespace foothill
