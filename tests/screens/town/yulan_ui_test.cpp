/*
 * Checks that free look in the town holds the town still, hides the main HUD and pans the camera.
 * The fixture's constructor registers the screens; each test then opens the town, opens YulanUI
 * and runs three frames before it looks at panels or posts fingers. The results are read from the
 * town's tick count, the panels and the camera offsets.
 */
#include "screens/town/yulan_ui.h"

#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "town_screen_test.h"
#include "units/game_camera.h"

namespace foothill {
namespace {

class YulanUITest : public TownScreenTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::YulanUI, &TownLogic<YulanUI>},
    };
    YulanUITest() { UILogicManager::SetEntries(kEntries); }
};

TEST_F(YulanUITest, TheTownStandsStillWhileFreeLookHidesTheHudAndGoesOnAfterwards) {
    OpenTown();
    YulanUI::Open();
    Frame(3);
    ASSERT_TRUE(Panel("YulanUI"));
    EXPECT_FALSE(Panel("MainUI")->IsActive());
    EXPECT_TRUE(Panel("TopMenuUI")->IsActive());
    // The count is taken with the screen already open, so an equal count ten frames later shows
    // that the town is held.
    const int ticks = town.ticks;
    Frame(10);
    EXPECT_EQ(town.ticks, ticks);
    Tap("YulanUI/B/info/Button");
    Frame(3);
    EXPECT_FALSE(Panel("YulanUI"));
    EXPECT_TRUE(Panel("MainUI")->IsActive());
    Frame(2);
    EXPECT_GT(town.ticks, ticks);
}

TEST_F(YulanUITest, ADragOffTheWidgetsPansAtOneAndAHalfTimesAndOneThatBeganOnTheButtonDoesNot) {
    Node& camera_node = Node::Create("Camera");
    camera_node.Add<Camera>();
    const Ref<GameCamera> camera = camera_node.Add<GameCamera>();
    OpenTown();
    YulanUI::Open();
    Frame(3);
    using Kind = PlatformEvent::Kind;
    const auto finger = [&](Kind kind, Vec2 canvas) {
        platform.Post({kind, Display::CanvasToScreen(canvas)});
        Frame();
    };

    // The finger goes 10 to the right on the canvas, and 10 * 1.5 = 15 comes off OffX.
    finger(Kind::kDown, {0, 100});
    finger(Kind::kMove, {10, 100});
    EXPECT_EQ(camera->OffX, -15);
    EXPECT_EQ(camera->OffY, 0);
    finger(Kind::kUp, {10, 100});

    const Node& button = Panel("YulanUI")->Child("B/info/Button");
    finger(Kind::kDown, UIRoot::Current()->CanvasOf(button, button.Get<Touch>().Area()->Centre()));
    // Both moves are away from the button. If they panned, the second one alone would take 30 more
    // from OffX.
    finger(Kind::kMove, {0, 100});
    finger(Kind::kMove, {20, 100});
    finger(Kind::kUp, {20, 100});
    EXPECT_EQ(camera->OffX, -15) << "a press that began on the button never pans";
    EXPECT_TRUE(Panel("YulanUI"));
}

}  // namespace
}  // namespace foothill
