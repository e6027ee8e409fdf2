/*
 * Runs a one-shot animation over a sprite and checks the order and pace of its pictures, the hold
 * through a static port, and the single end signal.
 */
#include "widgets/frame_animation_widget.h"

#include "widget_test.h"

namespace foothill {
namespace {

using FrameAnimationTest = WidgetTest;

struct HoldingPort : FrameAnimationPort {
    bool IsHeld() override { return held; }
    bool held = false;
};

TEST_F(FrameAnimationTest, PlaysNumberedFramesInOrderOfTheirNumbers) {
    Node& node =
        BuildUI(R"(<node><Sprite src="pet_cat_0"/><FrameAnimationWidget prefix="pet_cat_" fps="10" loop="0"/></node>)");
    auto& animation = node.Get<FrameAnimationWidget>();
    int ends = 0;
    animation.EndAction = [&] { ++ends; };
    Frames();
    ASSERT_EQ(animation.Frames().size(), 18u);
    // Sorted as text, "10" would stand at index 2; sorted as numbers, index and name agree.
    EXPECT_EQ(animation.Frames()[2], "2");
    EXPECT_EQ(animation.Frames()[10], "10");

    // Ten frames a second is a picture for about every three of the game's frames.
    Frames(9);
    const std::string shown = node.Get<Sprite>().SpriteName();
    EXPECT_TRUE(shown == "pet_cat_2" || shown == "pet_cat_3") << shown;

    HoldingPort port;
    FrameAnimationPort::Set(&port);
    port.held = true;
    // Thirty frames are worth about ten pictures, so a clock that kept running would show here.
    Frames(30);
    EXPECT_EQ(node.Get<Sprite>().SpriteName(), shown);
    FrameAnimationPort::Set(nullptr);

    // Eighteen pictures take about 54 frames, so the run ends within these 60.
    Frames(60);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(animation.IsEnabled());
    animation.SetEnabled(true);
    EXPECT_EQ(node.Get<Sprite>().SpriteName(), "pet_cat_0");
}

}  // namespace
}  // namespace foothill
