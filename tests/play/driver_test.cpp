#include "drive/driver.h"

#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/draw/camera.h"
#include "engine/draw/drawable.h"
#include "engine/draw/image.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "support/temporary_folder.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A square that draws nothing but can be hit.
class Box : public Drawable {
public:
    explicit Box(float side = 100) : side_(side) {}
    Rect Bounds() const override { return Rect::Around(Vec2(0), Vec2(side_)); }
    void Draw(DrawList&) const override {}

private:
    float side_;
};

// Writes down where each press and release was, in screen units.
class Touches : public Component {
public:
    std::vector<std::string> seen;

private:
    void OnUpdate() override {
        const Vec2 at = Input::Position();
        if (Input::WentDown()) seen.push_back(fmt::format("down {} {}", at.x, at.y));
        if (Input::WentUp()) seen.push_back(fmt::format("up {} {}", at.x, at.y));
    }
};

class DriverTest : public testing::Test {
protected:
    // Runs the script and answers what it printed.
    std::string Script(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream out;
        status = driver.RunScript(script, out);
        return out.str();
    }

    static Node& Panel(const std::string& name, int depth, const Ref<Node>& parent = nullptr) {
        Node& node = Node::Create(name, parent);
        node.Add<DrawGroup>().SetDepth(depth);
        return node;
    }

    // Shows the canvas one unit to a pixel, as the interface's camera does.
    static Camera& UICamera() {
        Camera& camera = Node::Create("Camera").Add<Camera>();
        camera.half_height = Display::kHeight / 2.0f;
        return camera;
    }

    TemporaryFolder data;
    Driver driver{{.data_folder = data.Path(), .start_game = false}};
    Camera& camera = UICamera();
    Touches& touches = Node::Create("input").Add<Touches>();
    int status = -1;
};

TEST_F(DriverTest, TapAndDragTakeCanvasPixelsFromTheTopLeft) {
    Script("tap 10 20\ndrag 100 200 300 200\n");
    EXPECT_EQ(status, 0);
    ASSERT_EQ(touches.seen.size(), 4u);
    EXPECT_THAT(touches.seen, ElementsAre("down 10 1314", "up 10 1314", "down 100 1134", "up 300 1134"));
}

TEST_F(DriverTest, AClickFailsOnWhatIsMissingHiddenOrCoveredAndOtherwiseTapsItsCentre) {
    Node& shop = Panel("ShopUI", 10);
    Node& buy = Node::Create("buy", Node::Create("BR", shop));
    buy.SetPosition({100, -200});
    buy.Add<Box>();
    Node::Create("label", buy).Add<Box>(20);
    Node& cover = Node::Create("cover", Panel("TipUI", 20));
    cover.Add<Box>(1000);

    Script("click ShopUI/BR/buy\n");
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(touches.seen.empty()) << "a failed click taps nothing";

    cover.Hide();
    Script("click ShopUI/BR/buy\n");
    EXPECT_THAT(touches.seen, ElementsAre("down 475 467", "up 475 467")) << "what lies in the widget does not cover it";

    buy.Hide();
    EXPECT_THROW(driver.Click("ShopUI/BR/buy"), DriveFailure);
    EXPECT_THROW(driver.Click("ShopUI/BR/sell"), DriveFailure);
    EXPECT_THROW(driver.Click("MainUI/BR/buy"), DriveFailure);
    buy.Show();
    buy.SetPosition({1000, 0});
    EXPECT_THROW(driver.Click("ShopUI/BR/buy"), DriveFailure) << "off the screen";
    buy.SetPosition({0, 0});
    buy.SetLayer(Layer::kSpecialEffect);
    EXPECT_THROW(driver.Click("ShopUI/BR/buy"), DriveFailure) << "no camera shows it";
    camera.layers |= MaskOf(Layer::kSpecialEffect);
    touches.seen.clear();
    driver.Click("ShopUI/BR/buy");
    EXPECT_THAT(touches.seen, ElementsAre("down 375 667", "up 375 667"));
}

TEST_F(DriverTest, PanelsListsTheOpenOutermostPanelsFromBackToFront) {
    Panel("MainUI", 5);
    Panel("Inner", 50, Panel("TopMenuUI", 1));
    Panel("Closed", 9).Hide();

    EXPECT_EQ(Script("panels\n"), "TopMenuUI MainUI\n");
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
    EXPECT_LT(Clock::UnixSeconds() - before, 3601);
}

TEST_F(DriverTest, AFailedCommandIsReportedAndTheScriptGoesOnUntilQuit) {
    struct Quitting : Component {
        int quits = 0;
        void OnQuit() override { ++quits; }
    };
    Quitting& quitting = Node::Create("app").Add<Quitting>();

    const std::string out =
        Script("# a comment\n\nfly 1\nframes\nframes x\nframes 2\nstage\nstage nowhere\nquit\nframes 1\n");

    EXPECT_EQ(status, 1);
    EXPECT_THAT(out, HasSubstr("WidgetGallery\n"));
    EXPECT_EQ(Clock::FrameCount(), 2) << "nothing runs after the quit";
    EXPECT_EQ(quitting.quits, 1);
    EXPECT_TRUE(driver.HasQuit());
}

TEST_F(DriverTest, AShotIsAPictureOfTheCanvas) {
    Script("shot " + (data / "town.png").string() + "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Image::Read(data / "town.png").Size(), Vec2i(Display::kWidth, Display::kHeight));
}

TEST_F(DriverTest, ACaughtExceptionMakesTheRunFail) {
    struct Faulty : Component {
        void OnUpdate() override { throw std::out_of_range("bad index"); }
    };
    Script("frames 1\n");
    EXPECT_EQ(status, 0);
    Node::Create("faulty").Add<Faulty>();
    Script("frames 1\n");
    EXPECT_EQ(status, 1);
}

}  // namespace
}  // namespace foothill
