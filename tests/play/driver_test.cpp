
/*
 * Drives a small scene through script commands and direct driver calls, and checks the taps,
 * printed text, exit status and pictures that come out. Script() runs lines and leaves their
 * outcome in status, whereas driver.Click throws DriveFailure straight to the test. The fixture
 * puts a Touches recorder beside the screens of kScreens, so a test can tell where a press landed
 * or that none was made. Components local to a test count the notices the driver sends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/node_template.h"
#include "support/play_test.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Writes down where each press and release was, in screen units.
class Touches : public Component {
public:
    std::vector<std::string> seen;

private:
    // The two checks are independent, so a press and a release seen in one frame are both written,
    // the press first.
    void OnUpdate() override {
        const Vec2 at = Input::Position();
        if (Input::WentDown()) seen.push_back(fmt::format("down {} {}", at.x, at.y));
        if (Input::WentUp()) seen.push_back(fmt::format("up {} {}", at.x, at.y));
    }
};

// The tests lean on this arrangement: TipUI's cover lies over the buy button at a greater depth,
// inner is a panel within a panel, and MainUI starts inactive.
constexpr char kScreens[] = R"(
<node name="UIRoot" layer="UI"><UIRoot/>
  <node name="Camera"><Camera size="1" layers="UI"/><UICamera/></node>
  <node name="ShopUI"><Panel depth="10"/>
    <node name="BR">
      <node name="buy" at="100 -200"><Sprite src="ui_white" size="100 100"/><Touch/>
        <node name="price"><Label text="买 50"/></node>
      </node>
    </node>
  </node>
  <node name="TipUI"><Panel depth="20"/>
    <node name="cover"><Sprite src="ui_white" size="1000 1000"/><Touch/></node>
    <node name="inner"><Panel depth="30"/></node>
  </node>
  <node name="MainUI" active="0"><Panel depth="1"/></node>
</node>)";

class DriverTest : public PlayTest {
protected:
    DriverTest() : PlayTest(false) {}

    Node& UI(std::string_view path) const { return screens.Child(path); }

    // These initialisers run after the PlayTest constructor, in the order they are declared.
    Touches& touches = Node::Create("input").Add<Touches>();
    Node& screens = NodeTemplate(kScreens).Instantiate();
};

TEST_F(DriverTest, TapAndDragTakeCanvasPixelsFromTheTopLeft) {
    // Commands count y down from the top, while Input::Position counts it up from the bottom of a
    // canvas 1334 high: 1334 - 20 = 1314 and 1334 - 200 = 1134.
    Script("tap 10 20\ndrag 100 200 300 200\n");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(touches.seen, ElementsAre("down 10 1314", "up 10 1314", "down 100 1134", "up 300 1134"));
}

TEST_F(DriverTest, AClickFailsOnWhatIsMissingHiddenOrCoveredAndOtherwiseTapsTheTouchArea) {
    // The cover of TipUI still lies over the button here, which is what makes this click fail.
    Script("click ShopUI/BR/buy\n");
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(touches.seen.empty()) << "a failed click taps nothing";

    UI("TipUI/cover").Hide();
    driver.Click("ShopUI/BR/buy");
    // The button is 100 right of and 200 below the centre of a 750 by 1334 canvas: 375 + 100 = 475
    // and 667 - 200 = 467. Click runs the frames it needs itself, as no frames command follows it.
    EXPECT_THAT(touches.seen, ElementsAre("down 475 467", "up 475 467"));

    UI("ShopUI/BR/buy").Hide();
    EXPECT_THROW(driver.Click("ShopUI/BR/buy"), DriveFailure);
    EXPECT_THROW(driver.Click("ShopUI/BR/sell"), DriveFailure);
    EXPECT_THROW(driver.Click("MainUI/BR/buy"), DriveFailure);
    UI("ShopUI/BR/buy").Show();
    UI("ShopUI/BR/buy").SetPosition({1000, 0});
    EXPECT_THROW(driver.Click("ShopUI/BR/buy"), DriveFailure) << "off the screen";
    EXPECT_THROW(driver.Click("ShopUI/BR/buy/price"), DriveFailure) << "a label takes no tap";
}

TEST_F(DriverTest, PrintShowsALabelsTextOrASpritesName) {
    EXPECT_EQ(Script("print ShopUI/BR/buy/price\nprint ShopUI/BR/buy\n"), "买 50\nui_white\n");
    EXPECT_EQ(status, 0);
    // BR holds neither a label nor a sprite of its own, and those of its children do not count.
    Script("print ShopUI/BR\n");
    EXPECT_EQ(status, 1);
}

TEST_F(DriverTest, PanelsListsTheOpenOutermostPanelsFromBackToFront) {
    // The inner panel is left out because it sits inside TipUI. MainUI has depth 1, so it comes
    // first once shown.
    EXPECT_EQ(Script("panels\n"), "ShopUI TipUI\n");
    UI("MainUI").Show();
    EXPECT_EQ(Script("panels\n"), "MainUI ShopUI TipUI\n");
}

TEST_F(DriverTest, AwayLosesFocusMovesTheWallClockAndGainsItOnce) {
    struct Focus : Component {
        std::vector<bool> notices;
        void OnFocus(bool has_focus) override { notices.push_back(has_focus); }
    };
    Focus& focus = Node::Create("focus").Add<Focus>();
    Script("frames 1\n");
    const std::int64_t before = Clock::UnixSeconds();

    Script("away 3600\nframes 1\n");

    EXPECT_THAT(focus.notices, ElementsAre(false, true));
    EXPECT_GE(Clock::UnixSeconds() - before, 3600);
    // The upper bound leaves less than a second for the real time that the script takes.
    EXPECT_LT(Clock::UnixSeconds() - before, 3601);
}

TEST_F(DriverTest, AFailedCommandIsReportedAndTheScriptGoesOnUntilQuit) {
    struct Quitting : Component {
        int quits = 0;
        void OnQuit() override { ++quits; }
    };
    Quitting& quitting = Node::Create("app").Add<Quitting>();

    // Only "frames 2" advances the clock: the malformed frames commands run nothing, and the last
    // one comes after quit. The status stays 1 although later commands succeed.
    const std::string out =
        Script("# a comment\n\nfly 1\nframes\nframes x\nframes 2\nstage\nstage nowhere\nquit\nframes 1\n");

    EXPECT_EQ(status, 1);
    EXPECT_THAT(out, HasSubstr("WidgetGallery\n"));
    EXPECT_EQ(Clock::FrameCount(), 2) << "nothing runs after the quit";
    EXPECT_EQ(quitting.quits, 1);
    EXPECT_TRUE(driver.HasQuit());
}

TEST_F(DriverTest, AScriptThatJustEndsIsAKillThatSavesNothing) {
    struct Saving : Component {
        int notices = 0;
        void OnFocus(bool) override { ++notices; }
        void OnQuit() override { ++notices; }
    };
    Saving& saving = Node::Create("app").Add<Saving>();
    Script("frames 2\n");
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(driver.HasQuit());
    EXPECT_EQ(saving.notices, 0);
}

TEST_F(DriverTest, AShotIsAPictureOfTheCanvas) {
    // The cover is white as well, so left open it would give the same colour at the button's
    // place.
    UI("TipUI").Hide();
    Script("shot " + (data / "shop.png").string() + "\n");
    EXPECT_EQ(status, 0);
    const Image shot = Image::Read(data / "shop.png");
    ASSERT_EQ(shot.Size(), Vec2i(Display::kWidth, Display::kHeight));
    // Picture rows count from the top, so the button's centre is at 667 + 200 = 867 here, against
    // 467 in screen units.
    EXPECT_EQ(shot.At({475, 867}), colors::kWhite) << "the button";
    EXPECT_EQ(shot.At({10, 10}), colors::kBlack) << "nothing";
}

TEST_F(DriverTest, ACaughtExceptionMakesTheRunFail) {
    struct Faulty : Component {
        void OnUpdate() override { throw std::out_of_range("bad index"); }
    };
    // A clean run first shows that the later status comes from the faulty component. Its exception
    // does not escape Script(); it shows only in the status.
    Script("frames 1\n");
    EXPECT_EQ(status, 0);
    Node::Create("faulty").Add<Faulty>();
    Script("frames 1\n");
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace foothill
