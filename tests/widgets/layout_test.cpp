/*
 * Checks the widgets that place or size nodes: grids, bars, sliders and screen anchors. Each test
 * builds a small tree and runs frames to have it laid out, then changes settings, posts pointer
 * events or advances frames and compares the result. The grid's settings are plain fields, so
 * Reposition follows each change to them.
 */
#include "widget_test.h"
#include "widgets/anchor.h"
#include "widgets/grid.h"
#include "widgets/progress_bar.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

using LayoutTest = WidgetTest;

std::vector<Vec2> Places(const Node& grid) {
    std::vector<Vec2> places;
    for (const Ref<Node>& child : grid.Children()) places.push_back(child->Position());
    return places;
}

TEST_F(LayoutTest, GridsFillLinesInTreeOrderAndSkipHiddenAndDoomedChildren) {
    Node& grid = BuildUI(R"(<node><Grid cell="10 20" perLine="2"/>
        <node name="a"/><node name="b"/><node name="c"/></node>)");
    auto& layout = grid.Get<Grid>();
    Frames();
    EXPECT_EQ(Places(grid), (std::vector<Vec2>{{0, 0}, {10, 0}, {0, -20}}));

    layout.vertical = true;
    layout.Reposition();
    EXPECT_EQ(Places(grid), (std::vector<Vec2>{{0, 0}, {0, -20}, {10, 0}}));

    layout.vertical = false;
    layout.perLine = 0;
    layout.pivot = Pivot::kCentre;
    layout.Reposition();
    EXPECT_EQ(Places(grid), (std::vector<Vec2>{{-10, 0}, {0, 0}, {10, 0}}));

    grid.Child("a").Hide();
    // No frame runs between Destroy and Reposition, so the grid itself has to pass over b for c to
    // get the first cell.
    grid.Child("b").Destroy();
    layout.pivot = Pivot::kTopLeft;
    layout.Reposition();
    EXPECT_EQ(grid.Child("c").Position(), Vec2(0, 0));
}

// The bar runs from -100 to 100. The foreground's left pivot sits at its start, so a width of 200
// times the value grows to the right. The touch is wider than the bar, which keeps the ends in
// reach.
constexpr std::string_view kSlider = R"(
<node name="slider"><Sprite src="ui_white" size="200 30"/><Touch size="260 64" guard="0"/>
  <Slider foreground="Foreground" thumb="Thumb" value="0.5"/>
  <node name="Foreground" at="-100 0"><Sprite src="ui_white" mode="sliced" size="200 24" pivot="left"/></node>
  <node name="Thumb"><Sprite src="ui_white" size="40 40"/></node>
</node>)";

TEST_F(LayoutTest, ABarShowsItsValueAndASliderFollowsTheFinger) {
    Node& node = BuildUI(kSlider);
    auto& slider = node.Get<Slider>();
    int changes = 0;
    slider.on_change = [&] { ++changes; };
    Frames();
    EXPECT_FLOAT_EQ(node.Get<Sprite>("Foreground").Width(), 100);
    EXPECT_FLOAT_EQ(node.Child("Thumb").Position().x, 0);

    // (50 + 100) / 200 is 0.75, the first change; the move to the end is the second, and lifting
    // there adds none.
    Pointer(Kind::kDown, {50, 0});
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_FLOAT_EQ(node.Child("Thumb").Position().x, 50);
    // Beyond the ends it stays at the end.
    Pointer(Kind::kMove, {400, 10});
    Pointer(Kind::kUp, {400, 10});
    EXPECT_FLOAT_EQ(slider.Value(), 1);
    EXPECT_FLOAT_EQ(node.Get<Sprite>("Foreground").Width(), 200);
    EXPECT_EQ(changes, 2);

    // Five steps are 0, 0.25, 0.5, 0.75 and 1, so 0.3 lies 1.2 steps along and goes to 0.25.
    slider.steps = 5;
    slider.SetValue(0.3f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    slider.SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider.Value(), 0);
}

TEST_F(LayoutTest, ASteppedSliderTakesHalfwayPositionsToTheEvenStep) {
    Node& node = BuildUI(kSlider);
    auto& slider = node.Get<Slider>();
    slider.steps = 5;
    Frames();
    struct Case {
        float raw;
        int step;
    };
    // Times 4, 0.375 is 1.5 and goes up to 2, while 0.625 is 2.5 and goes down to 2. The last two
    // cases lie out of range and end at the nearest end.
    for (const Case c : {Case{0.125f, 0}, Case{0.375f, 2}, Case{0.625f, 2}, Case{0.875f, 4}, Case{0.13f, 1},
                         Case{0.62f, 2}, Case{0.63f, 3}, Case{-0.2f, 0}, Case{1.2f, 4}}) {
        slider.SetValue(c.raw);
        EXPECT_FLOAT_EQ(slider.Value() * 4, static_cast<float>(c.step)) << c.raw;
    }
}

TEST_F(LayoutTest, ABarMovesTowardsATargetAtItsSpeed) {
    Node& node = BuildUI(kSlider);
    auto& bar = node.Get<Slider>();
    Frames();
    bar.MoveTowards(0.1f, 0.6f);
    // At 30 frames a second the bar moves 0.02 a frame: ten frames bring 0.5 to 0.3, twenty reach
    // 0.1, and one more allows for rounding.
    Frames(10);
    EXPECT_NEAR(bar.Value(), 0.3f, 1e-4);
    EXPECT_TRUE(bar.IsMoving());
    Frames(11);
    EXPECT_FLOAT_EQ(bar.Value(), 0.1f);
    EXPECT_FALSE(bar.IsMoving());
    // Setting a value stops the move.
    bar.MoveTowards(1, 0.6f);
    bar.SetValue(0.5f);
    Frames(3);
    EXPECT_FLOAT_EQ(bar.Value(), 0.5f);
}

TEST_F(LayoutTest, AnchorsHoldTheirSideInsideTheSafeArea) {
    platform.facts.safe_area = {.left = 10, .top = 60, .right = 0, .bottom = 30};
    Node& node = BuildUI(R"(<node><node name="TL" at="5 -5"><Anchor side="topLeft"/></node>
        <node name="BR"><Anchor side="bottomRight"/></node>
        <node name="T" scale="2"><Anchor side="top" safe="0"/></node></node>)");
    Frames();
    // The canvas reaches 375 and 667 from its centre. A node's own offset adds to the inset
    // corner, and the anchor with safe 0 ignores the top inset of 60.
    const auto near = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-3f; };
    EXPECT_PRED2(near, node.Child("TL").Position(), Vec2(-375 + 10 + 5, 667 - 60 - 5));
    EXPECT_PRED2(near, node.Child("BR").Position(), Vec2(375, -667 + 30));
    EXPECT_PRED2(near, node.Child("T").Position(), Vec2(0, 667));
}

}  // namespace
}  // namespace foothill
