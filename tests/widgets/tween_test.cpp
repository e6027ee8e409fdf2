/*
 * Builds small nodes from markup, steps the engine by whole frames and checks what the tweens have
 * written to the node by then. A tween goes from `from` to `to` by elapsed time over duration, so
 * expected values are often ninths of the way. Delay, style, curve and group change when or how
 * that share is applied, and BeginTween starts a tween from code.
 */
#include "widgets/tween.h"

#include "widget_test.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

using TweenTest = WidgetTest;

// A frame is a thirtieth of a second, so a tween of 0.3 s takes nine frames.
TEST_F(TweenTest, OnceRunsFromTheStartToTheEndThenStopsAndTellsItsHandler) {
    Node& node = BuildUI(R"(<node alpha="0.5"><TweenAlpha from="0" to="1" duration="0.3"/></node>)");
    auto& tween = node.Get<TweenAlpha>();
    int finished = 0;
    tween.on_finished = [&] { ++finished; };
    Frames();
    // The tween starts at `from`, not at the node's own alpha of 0.5, so one frame of nine gives
    // 1/9.
    EXPECT_NEAR(node.Alpha(), 1.0f / 9, 1e-4);
    Frames(4);
    EXPECT_NEAR(node.Alpha(), 5.0f / 9, 1e-4);
    Frames(4);
    EXPECT_FLOAT_EQ(node.Alpha(), 1);
    EXPECT_FALSE(tween.IsEnabled());
    EXPECT_EQ(finished, 1);
    Frames(3);
    EXPECT_EQ(finished, 1);

    tween.PlayReverse();
    // In reverse, the beginning is the `to` end: alpha jumps to 1, and three frames back leave
    // 6/9.
    tween.ResetToBeginning();
    EXPECT_FLOAT_EQ(node.Alpha(), 1);
    Frames(3);
    EXPECT_NEAR(node.Alpha(), 6.0f / 9, 1e-4);
}

TEST_F(TweenTest, DelayShowsTheStartAndWaits) {
    Node& node = BuildUI(R"(<node><TweenPosition from="0 0" to="90 30" duration="0.3" delay="0.1"/></node>)");
    Frames();
    EXPECT_EQ(node.Position(), Vec2(0, 0));
    Frames(2);
    EXPECT_NEAR(node.Position().x, 0, 1e-3);
    // The delay of 0.1 s used up the first three frames, so these three cover 3/9 of 90.
    Frames(3);
    EXPECT_NEAR(node.Position().x, 30, 1e-3);
}

TEST_F(TweenTest, LoopAndPingPong) {
    Node& node = BuildUI(R"(<node>
        <node name="loop"><TweenRotation from="0" to="-90" duration="0.3" style="loop"/></node>
        <node name="pong"><TweenScale from="1" to="2" duration="0.3" style="pingPong"/></node></node>)");
    // Twelve frames are one pass and three more: the loop has started over and is at 3/9 of -90,
    // the ping-pong is on its way back from 2.
    Frames(12);
    EXPECT_NEAR(node.Child("loop").Rotation(), -30, 1e-3);
    EXPECT_NEAR(node.Child("pong").Scale().x, 2 - 3.0f / 9, 1e-4);
    EXPECT_TRUE(node.Get<TweenScale>("pong").IsEnabled());
}

TEST_F(TweenTest, CurvesShapeTheWayAndMayOvershoot) {
    Node& node = BuildUI(R"(<node><TweenScale from="0" to="10" duration="0.3" curve="0:0 0.5:1.2 1:1"/></node>)");
    Frames(9);
    EXPECT_NEAR(node.Scale().x, 10, 1e-4);
    // Halfway, the curve gives 1.2, which is not clamped: 0 + 1.2 * 10 = 12.
    node.Get<TweenScale>().Sample(0.5f);
    EXPECT_NEAR(node.Scale().x, 12, 1e-4);
}

TEST_F(TweenTest, AWaitingTweenStartsWhenPlayedAndGroupsPlayTogether) {
    Node& node = BuildUI(R"(<node><Sprite src="ui_white" size="100 10"/>
        <TweenWidth from="100" to="40" duration="0.3" group="2" enabled="0"/>
        <TweenColor from="ffffff" to="000000" duration="0.3" group="2" enabled="0"/>
        <TweenAlpha from="1" to="0" duration="0.3" enabled="0"/></node>)");
    Frames(3);
    auto& sprite = node.Get<Sprite>();
    EXPECT_EQ(sprite.Width(), 100);
    Tween::PlayGroup(node, 2);
    Frames(9);
    EXPECT_FLOAT_EQ(sprite.Width(), 40);
    EXPECT_EQ(sprite.GetColor(), Color(colors::kBlack));
    // The alpha tween is not in group 2, so it stays off.
    EXPECT_FLOAT_EQ(node.Alpha(), 1);
}

TEST_F(TweenTest, BeginTakesTheNodesTweenAndRunsFromWhereItStands) {
    Node& node = BuildUI(R"(<node at="10 0"/>)");
    auto& first = BeginTween<TweenPosition>(node, 0.3f, Vec2(100, 0));
    Frames(3);
    auto& second = BeginTween<TweenPosition>(node, 0.3f, Vec2(0, 0));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(node.GetAll<TweenPosition>().size(), 1u);
    // Three of nine frames from 10 towards 100 reach 40, which the second call takes as its start.
    EXPECT_NEAR(second.from.x, 40, 1e-3);
    Frames(9);
    EXPECT_EQ(node.Position(), Vec2(0, 0));
}

}  // namespace
}  // namespace foothill
