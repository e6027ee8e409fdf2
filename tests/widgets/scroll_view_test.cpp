/*
 * Scrolls clipped lists by drag, momentum and wheel, and drags a single item onto a target, all
 * through pointer events. The scroll view moves its own node while its clip shifts the opposite
 * way, so the window keeps its place on the canvas and the rows pass under it. Offset tells how
 * far the list has moved from its start, and the frames run after a drag let momentum or the
 * spring finish.
 */
#include "widgets/scroll_view.h"

#include "engine/draw/drawable.h"
#include "widget_test.h"
#include "widgets/drag_drop.h"
#include "widgets/event_listener.h"

namespace foothill {
namespace {

using ScrollViewTest = WidgetTest;

// A window 200 high over five rows of 100, the first at its top.
constexpr std::string_view kList = R"(
<node name="SV"><Panel clip="300 200"/><ScrollView/>
  <node name="Grid" at="0 50"><Grid cell="300 100" perLine="1"/>
    <node name="0"><Sprite src="ui_white" size="300 100"/><Touch/></node>
    <node name="1"><Sprite src="ui_white" size="300 100"/><Touch/></node>
    <node name="2"><Sprite src="ui_white" size="300 100"/><Touch/></node>
    <node name="3"><Sprite src="ui_white" size="300 100"/><Touch/></node>
    <node name="4"><Sprite src="ui_white" size="300 100"/><Touch/></node>
  </node>
</node>)";

std::string HitName(const UICamera& camera, Vec2 canvas) {
    const Ref<Touch> touch = camera.HitTest(canvas);
    return touch ? touch->Owner().Name() : "";
}

TEST_F(ScrollViewTest, ADragOnARowMovesTheListAndTheWindowStaysPut) {
    Node& list = BuildUI(kList);
    auto& view = list.Get<ScrollView>();
    int clicks = 0;
    EventListener::Get(list.Child("Grid/1")).on_click = [&](Node&) { ++clicks; };
    Frames();
    // Row 1 spans -100 to 0. Row 2 lies at -150, but the window ends at -100, so its touch is out
    // of reach.
    EXPECT_EQ(HitName(camera, {0, -50}), "1");
    EXPECT_EQ(HitName(camera, {0, -150}), "");

    DragAlong({0, -50}, {0, 50}, 5);
    EXPECT_EQ(clicks, 0);
    EXPECT_GE(view.Offset().y, 100);
    // The clip is held in the list's own space, so adding the list's position gives the window on
    // the canvas, still -100 to 100.
    const Rect clip = *list.Get<DrawGroup>().Clip();
    EXPECT_NEAR(clip.min.y + list.Position().y, -100, 1e-3);
    EXPECT_NEAR(clip.max.y + list.Position().y, 100, 1e-3);
    EXPECT_EQ(HitName(camera, {0, -50}), "2");
    EXPECT_EQ(HitName(camera, {0, 150}), "");

    // Momentum carries the list on after the finger lifts, and the end of the list stops it.
    Frames(60);
    // Five rows of 100 less a window of 200 leave 300 to scroll.
    EXPECT_NEAR(view.Offset().y, 300, 1);
}

TEST_F(ScrollViewTest, RowsWithoutTouchesDragTheListOverATouchBehindIt) {
    Node& node = BuildUI(R"(<node><node name="back"><Sprite src="ui_white" size="700 700"/><Touch/></node>
        <node name="SV"><Panel clip="300 100" depth="1"/><ScrollView horizontal="1"/>
          <node name="Grid"><Grid cell="200 100"/>
            <node><Sprite src="ui_white" size="180 100"/></node><node><Sprite src="ui_white" size="180 100"/></node>
            <node><Sprite src="ui_white" size="180 100"/></node></node></node></node>)");
    Frames();
    DragAlong({0, 0}, {-100, 0});
    EXPECT_LT(node.Get<ScrollView>("SV").Offset().x, -99);
    // The gap between two rows is part of the list too.
    Frames(60);
    // Cells are 200 wide and pictures 180, so 300 is the middle of the gap between the second and
    // third; adding the settled offset gives its place now.
    const float settled = node.Get<ScrollView>("SV").Offset().x;
    ASSERT_EQ(camera.HitTest({300 + settled, 0}), Ref<Touch>(node.Get<Touch>("back")));
    DragAlong({300 + settled, 0}, {350 + settled, 0});
    EXPECT_GT(node.Get<ScrollView>("SV").Offset().x, settled + 49);
    // Outside the window the finger reaches what lies behind.
    Frames(60);
    const auto before = node.Get<ScrollView>("SV").Offset();
    // Both ends lie beyond 150, the window's edge, but on the backdrop, which reaches 350.
    DragAlong({300, 0}, {200, 0});
    EXPECT_EQ(node.Get<ScrollView>("SV").Offset(), before);
}

TEST_F(ScrollViewTest, TheWheelScrollsAndTheEdgesHold) {
    Node& list = BuildUI(kList);
    auto& view = list.Get<ScrollView>();
    Pointer(Kind::kMove, {0, -20});
    platform.Post({.kind = Kind::kWheel, .position = Display::CanvasToScreen({0, 0}), .wheel = -1});
    Frames();
    EXPECT_NEAR(view.Offset().y, ScrollView::kWheelStep, 1e-3);
    // Three steps up after one down would pass the top by two, but the wheel stops at the edge,
    // unlike MoveBy below.
    platform.Post({.kind = Kind::kWheel, .position = Display::CanvasToScreen({0, 0}), .wheel = 3});
    Frames();
    EXPECT_NEAR(view.Offset().y, 0, 1e-3);

    // Pulled beyond the top, the list springs back.
    view.MoveBy({0, -80});
    Frames(30);
    EXPECT_NEAR(view.Offset().y, 0, 1);
    view.MoveBy({0, 120});
    view.ResetPosition();
    EXPECT_EQ(view.Offset(), Vec2(0));
}

TEST_F(ScrollViewTest, ADraggedItemFollowsTheFingerAndGoesBackUnlessTaken) {
    Node& node = BuildUI(R"(<node>
        <node name="bin" at="200 0"><Sprite src="ui_white" size="100 100"/><Touch/></node>
        <node name="item"><Sprite src="ui_white" size="50 50"/><Touch/><DragDropItem/></node></node>)");
    auto& item = node.Get<DragDropItem>("item");
    std::vector<std::string> targets;
    // The result decides what happens to the item: false sends it back to where it started, true
    // leaves it where it was dropped.
    item.on_drop = [&](Node* target) {
        targets.push_back(target ? target->Name() : "");
        return target != nullptr;
    };
    DragAlong({0, 0}, {0, -150});
    EXPECT_EQ(node.Child("item").Position(), Vec2(0, 0));
    // The item's own touch is under the finger too, yet the target is the bin.
    DragAlong({0, 0}, {200, 10});
    EXPECT_EQ(targets, (std::vector<std::string>{"", "bin"}));
    EXPECT_NEAR(node.Child("item").Position().x, 200, 1e-3);
}

}  // namespace
}  // namespace foothill
