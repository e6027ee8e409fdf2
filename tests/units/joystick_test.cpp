/*
 * Drives an on-screen stick by direct pointer calls and by screen pointer events, then checks its
 * axis, angle, thumb, alpha and the callbacks for holding and for the end of a move. The fixture
 * builds the stick from markup, counts both callbacks, and adds a node that services the stick
 * during the frames a test runs. The current stick, the floating place and the stored place are
 * static state, so a stick built later in a test can take over what an earlier one left.
 */
#include "units/joystick.h"

#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "engine/platform/prefs.h"
#include "units_test.h"

namespace foothill {
namespace {

// Calls the stick's per-frame service as the house and the mine do.
class Driver : public Component {
    void OnUpdate() override {
        // The static reference may be empty, so it is tested before the call.
        if (Joystick::joystick) Joystick::joystick->UpdateJoy();
    }
};

constexpr std::string_view kStick = R"(
<node name="stick">
  <Sprite src="xx"/><Touch/><Joystick bg="bg" thumb="thumb"/>
  <node name="bg"><Sprite src="xx"/></node>
  <node name="thumb"><Sprite src="xx"/></node>
</node>)";

class JoystickTest : public UnitsTest {
protected:
    // Member initialisers run before this body, so the stick is built and both counters are zero
    // when the callbacks are installed.
    JoystickTest() {
        Joystick::On_JoystickHolding = [this](Joystick&) { ++holds; };
        Joystick::On_JoystickMoveEnd = [this](Joystick&) { ++ends; };
        Node::Create("driver").Add<Driver>();
    }

    Joystick& stick = Build(kStick).Get<Joystick>();
    // Must stay below stick, which it reads. It is a copy, so it keeps the starting place after
    // the stick moves.
    Vec2 centre = stick.Owner().Position();
    int holds = 0;
    int ends = 0;
};

TEST_F(JoystickTest, TheStickStartsIdleOnTheLeftAndClampsItsThumbToTheCircle) {
    // Building renames the node, which the markup calls "stick".
    EXPECT_EQ(stick.Owner().Name(), "KivJoystick");
    EXPECT_EQ(centre, Vec2(0, -320));
    EXPECT_FLOAT_EQ(stick.Owner().Alpha(), 0.3F);
    EXPECT_EQ(stick.root->Size(), Vec2(200, 200));
    EXPECT_EQ(Joystick::joystick, Ref<Joystick>(stick));

    // The background is 200 wide, so its radius is 100: a press 250 to the right puts the thumb at
    // 100 and gives an axis of length 1.
    stick.OnPointerPress(true, centre + Vec2(250, 0));
    EXPECT_EQ(stick.JoystickAxis(), Vec2(1, 0));
    EXPECT_EQ(stick.thumb->Owner().Position(), Vec2(100, 0));
    EXPECT_TRUE(stick.IsHolding());
    EXPECT_FLOAT_EQ(stick.GetAngle(), 90);
    EXPECT_FLOAT_EQ(stick.Owner().Alpha(), 1);
}

TEST_F(JoystickTest, APressInTheDeadZoneHoldsNothingButItsReleaseEndsTheMove) {
    // The offset (3, 4) is 5 long, which falls in the dead zone.
    stick.OnPointerPress(true, centre + Vec2(3, 4));
    EXPECT_FALSE(stick.IsHolding());
    Frame(10);
    EXPECT_EQ(holds, 0);
    stick.OnPointerPress(false, centre + Vec2(3, 4));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(stick.thumb->Owner().Position(), Vec2(0));
}

TEST_F(JoystickTest, HoldingIsReportedEveryFrameFromATenthOfASecondAfterThePress) {
    Frame();
    stick.OnPointerPress(true, centre + Vec2(0, 50));
    Frame(2);
    EXPECT_EQ(holds, 0) << "0.1 s or less is no hold";
    Frame(4);
    EXPECT_GE(holds, 3) << "then one on every frame";
    EXPECT_LE(holds, 4);
    stick.OnPointerDrag(centre + Vec2(-50, 0), Vec2(0));
    EXPECT_FLOAT_EQ(stick.GetAngle(), -90);
    // No release is sent here; deactivating the node has to end the move by itself.
    stick.Owner().SetActive(false);
    EXPECT_EQ(ends, 1) << "hiding a held stick ends its move";
    EXPECT_FALSE(stick.IsHolding());
}

TEST_F(JoystickTest, AFloatingStickJumpsToAPressOnTheLeftOfTheScreen) {
    Pointer(Kind::kDown, {-200, -100});
    EXPECT_EQ(stick.Owner().Position(), Vec2(-200, -100));
    EXPECT_EQ(Joystick::lastx, -200);
    Pointer(Kind::kUp, {-200, -100});
    // One press is too high, one is on the right, and one is 50 from the stick's centre, so on the
    // stick itself. None may move it.
    for (const Vec2 press : {Vec2(-200, 250), Vec2(300, -100), Vec2(-150, -100)}) {
        Pointer(Kind::kDown, press);
        Pointer(Kind::kUp, press);
        EXPECT_EQ(stick.Owner().Position(), Vec2(-200, -100)) << press.x << "," << press.y;
    }
    Node& next = Build(kStick);
    EXPECT_EQ(next.Position(), Vec2(-200, -100)) << "the floating place outlives the stick";
}

TEST_F(JoystickTest, AFixedStickStartsAtTheStoredPlace) {
    // Fractions are cut toward zero: -180.7 is stored as -180, where rounding down would give
    // -181.
    stick.Owner().SetPosition({-180.7F, -400.2F});
    stick.SetJoyFreeFalse();
    EXPECT_EQ(Prefs::GetInt("Joyx"), -180);
    GlobalVariable::BJoyFree = false;
    EXPECT_EQ(Build(kStick).Position(), Vec2(-180, -400));
    // Overwrites the -180, -400 stored above, so that this place is not carried on through the
    // prefs.
    Prefs::SetInt("Joyx", 0);
    Prefs::SetInt("Joyy", -360);
}

}  // namespace
}  // namespace foothill
