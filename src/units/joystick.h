// The on-screen sticks: a base with a thumb that reports a direction in the unit circle while it is held.
#pragma once

#include <functional>
#include <string>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/ui_camera.h"
#include "widgets/widget.h"

namespace foothill {

// What both sticks share; each kind raises its own events.
class JoystickBase : public PointerReceiver {
public:
    static void Describe(Schema& schema);

    static constexpr float kDeadZone = 10;
    static constexpr float kHoldDelay = 0.1F;
    static constexpr int kFloatLimitY = 200;
    static constexpr float kFloatMinMove = 100;

    // Stores the stick's place, cut to whole units, as the fixed place.
    void SetJoyFreeFalse();
    float GetAngle() const { return Axis2Angle(joystickAxis, true); }
    float Axis2Angle(bool inDegree) const { return Axis2Angle(joystickAxis, inDegree); }
    static float Axis2Angle(Vec2 axis, bool inDegree);
    void Lighting(float alpha);
    void OnFadeOutTween(float value) { Lighting(value); }
    void SetJoystickSize(int size);
    static Vec2 ScreenPos_to_KivPos(Vec2 screenPos);

    void OnPointerPress(bool pressed, Vec2 canvas) override;
    void OnPointerDrag(Vec2 canvas, Vec2 delta) override;

    const std::string& JoystickName() const { return joystickName; }
    bool IsLimitInCircle() const { return isLimitInCircle; }
    int Radius() const { return radius; }
    float MinAlpha() const { return minAlpha; }
    Vec2 JoystickAxis() const { return joystickAxis; }
    Vec2 LastJoystickAxis() const { return lastJoystickAxis; }
    bool IsHolding() const { return isHolding; }

    std::string joystickName = "KivJoystick";
    bool isLimitInCircle = true;
    int radius = 100;
    float minAlpha = 0.3F;
    Vec2 joystickAxis{0};
    Vec2 lastJoystickAxis{0};
    bool isHolding = false;
    Ref<Widget> root;
    Ref<Sprite> bg;
    Ref<Sprite> thumb;
    Ref<UICamera> uiCamera;
    float presstime = 0;

protected:
    void Setup(Vec2 start);
    void UpdateJoy();
    // Moves the stick to a press outside it on the left of the screen, when it floats.
    bool FloatTo(Vec2 pointer);
    virtual void RaiseHolding() = 0;
    virtual void RaiseMoveEnd() = 0;
    virtual void FadeOut();

    void OnEnable() override;
    void OnDisable() override;

private:
    bool UpdateAxis(Vec2 canvas);
    void Press(Vec2 canvas);
    void Release(Vec2 canvas);
};

class Joystick : public JoystickBase {
public:
    using JoystickAction = std::function<void(Joystick&)>;

    static inline JoystickAction On_JoystickHolding;
    static inline JoystickAction On_JoystickMoveEnd;
    static inline Ref<Joystick> joystick;
    static inline float lastx = 0;
    static inline float lasty = 0;

    // The per-frame service, which the house and mine call.
    void UpdateJoy();

private:
    void OnCreate() override;
    void RaiseHolding() override;
    void RaiseMoveEnd() override;
    void FadeOut() override;
};

// A twin that drives itself each frame and keeps no floating place.
class JoystickBall : public JoystickBase {
public:
    using JoystickBallAction = std::function<void(JoystickBall&)>;

    static inline JoystickBallAction On_JoystickHolding;
    static inline JoystickBallAction On_JoystickMoveEnd;
    static inline Ref<JoystickBall> joystick;

private:
    void OnCreate() override;
    void OnLateUpdate() override { JoystickBase::UpdateJoy(); }
    void OnPointerClick() override;
    void RaiseHolding() override;
    void RaiseMoveEnd() override;
};

}  // namespace foothill
