/*
 * Checks the game's own rules for sprite animations: when they pause, how a run without a loop
 * ends, and which sprites count as frames. The rules depend on two process-wide values, the
 * framework port and GameData::LogicType. The fixture installs a port whose editing flag a test
 * can switch, and the tests set LogicType before they build a runner.
 */
#include "ui/framework/frame_animation_rules.h"

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "framework_test.h"
#include "ui/framework/framework_port.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

struct EditingPort : FrameworkPort {
    bool IsTownEditing() override { return editing; }
    bool editing = false;
};

class FrameAnimationRulesTest : public FrameworkTest {
protected:
    FrameAnimationRulesTest() { FrameworkPort::Set(&port); }
    // The port is a member of the fixture, so the global pointer is taken back before the member
    // is destroyed.
    ~FrameAnimationRulesTest() override { FrameworkPort::Set(nullptr); }

    Node& Runner(std::string_view loop) {
        return Build(fmt::format(
            R"(<node layer="UI"><Sprite src="spr_run_strip8_0"/><FrameAnimationWidget prefix="spr_run_strip8_" fps="30" loop="{}"/></node>)",
            loop));
    }

    EditingPort port;
};

TEST_F(FrameAnimationRulesTest, AnimationsStandStillWhileTheTownIsEdited) {
    Node& runner = Runner("1");
    Frames(3);
    port.editing = true;
    // Read after the flag is set, so the ten frames that follow must not change the picture even
    // once.
    const std::string held = runner.Get<Sprite>().SpriteName();
    Frames(10);
    EXPECT_EQ(runner.Get<Sprite>().SpriteName(), held);
    port.editing = false;
    Frames(2);
    EXPECT_NE(runner.Get<Sprite>().SpriteName(), held);
}

TEST_F(FrameAnimationRulesTest, ARunEndsWithoutAPictureOnlyOnTheExplorationMap) {
    GameData::LogicType = EGameLogicType::battlemap;
    Node& explored = Runner("0");
    // Twelve frames are enough for the run of eight pictures, 0 to 7, to end.
    Frames(12);
    EXPECT_EQ(explored.Get<Sprite>().SpriteName(), "xx");
    EXPECT_TRUE(explored.Get<FrameAnimationWidget>().IsEnabled());
    GameData::LogicType = EGameLogicType::farm;
    Node& town = Runner("0");
    Frames(12);
    EXPECT_FALSE(town.Get<FrameAnimationWidget>().IsEnabled());
    // Off the exploration map the widget switches itself off and the last picture, number 7,
    // stays.
    EXPECT_EQ(town.Get<Sprite>().SpriteName(), "spr_run_strip8_7");
}

TEST_F(FrameAnimationRulesTest, SpritesThatOnlyShareThePrefixAreNoFrames) {
    // The name icon_star does begin with icon_s, but "tar" follows where a frame has its number.
    Node& icons = Build(R"(<node><Sprite src="icon_star"/><FrameAnimationWidget prefix="icon_s"/></node>)");
    Frames(5);
    EXPECT_TRUE(icons.Get<FrameAnimationWidget>().Frames().empty());
    EXPECT_EQ(icons.Get<Sprite>().SpriteName(), "icon_star");
}

}  // namespace
}  // namespace foothill
