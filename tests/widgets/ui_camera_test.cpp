/*
 * Feeds pointer events in canvas units to the UI camera and checks which widget receives them.
 * HitTest finds the touch under a point, and presses, clicks, drags, drops and hovers arrive at
 * the handlers of the EventListener on its node. A click needs a release near its press and must
 * also get past the touch's guard time, which is why some tests let real time pass between taps.
 * Several tests share the layout in kLayers, and `clicks` collects the names of clicked nodes.
 */
#include "widgets/ui_camera.h"

#include "engine/platform/input.h"
#include "widget_test.h"
#include "widgets/button.h"
#include "widgets/event_listener.h"
#include "widgets/sprite.h"
#include "widgets/widget_port.h"

namespace foothill {
namespace {

class UICameraTest : public WidgetTest {
protected:
    // Counts the clicks of a node by name.
    void CountClicks(Node& node) {
        // Takes the node's single on_click slot, so a handler set there earlier is replaced.
        EventListener::Get(node).on_click = [this](Node& clicked) { clicks.push_back(clicked.Name()); };
    }
    std::string HitName(Vec2 canvas) const {
        const Ref<Touch> touch = camera.HitTest(canvas);
        return touch ? touch->Owner().Name() : "";
    }

    std::vector<std::string> clicks;
};

// Sizes are centred on the node: `low` covers -50 to 50 on both axes, `under` -300 to 300. `front`
// comes before `back` in the tree but has the greater panel depth, and `first` and `second` share
// one place, so the rules for depth and for tree order can be told apart.
constexpr std::string_view kLayers = R"(
<node name="screens">
  <node name="front"><Panel depth="20"/>
    <node name="low"><Sprite src="ui_white" size="100 100" depth="1"/><Touch/></node>
    <node name="high"><Sprite src="ui_white" size="100 100"/><Touch/></node>
  </node>
  <node name="back"><Panel depth="10"/>
    <node name="under"><Sprite src="ui_white" size="600 600"/><Touch/></node>
    <node name="first" at="200 0"><Sprite src="ui_white" size="100 100"/><Touch/></node>
    <node name="second" at="200 0"><Sprite src="ui_white" size="100 100"/><Touch/></node>
  </node>
  <node name="list" at="0 -250"><Panel depth="30" clip="100 100"/>
    <node name="row" at="0 80"><Sprite src="ui_white" size="100 100"/><Touch/></node>
  </node>
  <node name="bare" at="-250 0"><Touch size="80 80"/></node>
</node>)";

TEST_F(UICameraTest, HitsGoFromTheFrontOfTheDrawingOrder) {
    BuildUI(kLayers);
    Frames();
    // The front panel wins wherever it lies in the tree; within it, the greater depth; between equals, the later.
    EXPECT_EQ(HitName({0, 0}), "low");
    EXPECT_EQ(HitName({200, 0}), "second");
    EXPECT_EQ(HitName({-100, 200}), "under");
    // The clip of a panel cuts its touches too, and lets the finger through to what lies behind.
    EXPECT_EQ(HitName({0, -210}), "row");
    // The clip spans y from -300 to -200 and the row -220 to -120: -210 lies in both, while -190
    // is on the row but cut off.
    EXPECT_EQ(HitName({0, -190}), "under");
    // A touch on a node that draws nothing lies behind everything that does, and its size is its own.
    EXPECT_EQ(HitName({-250, 30}), "under");
    EXPECT_EQ(HitName({-250, 35 - 340}), "");
    EXPECT_EQ(HitName({500, 500}), "");

    ui_root.Child("screens/front/low").Hide();
    ui_root.Get<Touch>("screens/back/second").SetEnabled(false);
    // Grown to 800, `bare` reaches x = -650, beyond the left edge of `under` at -300, so it alone
    // is hit at -360.
    ui_root.Get<Touch>("screens/bare").size = {800, 800};
    Frames();
    EXPECT_EQ(HitName({0, 0}), "high");
    EXPECT_EQ(HitName({200, 0}), "first");
    EXPECT_EQ(HitName({-360, 0}), "bare");
}

TEST_F(UICameraTest, AClickIsAPressAndReleaseOnOneTouch) {
    Node& layers = BuildUI(kLayers);
    CountClicks(layers.Child("front/high"));
    std::vector<bool> presses;
    EventListener::Get(layers.Child("front/high")).on_press = [&](Node&, bool down) { presses.push_back(down); };
    layers.Child("front/low").Hide();

    Pointer(Kind::kDown, {10, 10});
    EXPECT_TRUE(camera.IsOverWidget());
    EXPECT_EQ(presses, std::vector<bool>{true});
    EXPECT_TRUE(clicks.empty());
    Pointer(Kind::kUp, {10, 10});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
    EXPECT_EQ(clicks, std::vector<std::string>{"high"});

    // A finger that wanders off before it lifts does not click.
    platform.Pass(1);
    // The release at y = 40 is still on `high`, which ends at 50, so it is the distance that
    // cancels the click. The second passed above rules out the guard as the cause.
    DragAlong({0, 0}, {0, 40});
    EXPECT_EQ(clicks.size(), 1u);

    Pointer(Kind::kDown, {500, 500});
    EXPECT_FALSE(camera.IsOverWidget());
    Pointer(Kind::kUp, {500, 500});
}

TEST_F(UICameraTest, ClicksOnOneWidgetWithinTheGuardAreDropped) {
    Node& layers = BuildUI(kLayers);
    CountClicks(layers.Child("front/low"));
    CountClicks(layers.Child("back/second"));
    Tap({0, 0});
    Tap({0, 0});
    // Another widget has its own guard.
    Tap({200, 0});
    EXPECT_EQ(clicks, (std::vector<std::string>{"low", "second"}));

    // The guard is in real time, so a stopped game clock does not lift it early.
    Clock::SetTimeScale(0);
    // One whole guard is enough: the next tap counts although game time stands still.
    platform.Pass(Touch::kClickGuard);
    Tap({0, 0});
    EXPECT_EQ(clicks.size(), 3u);

    // With the guard off, two taps straight after a click both count: 3 + 2 = 5.
    layers.Get<Touch>("front/low").guard = false;
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(clicks.size(), 5u);
}

struct RecordingPort : WidgetPort {
    void PlayClickSound() override { ++sounds; }
    void ShowTouchEffect(Vec2 canvas) override { effects.push_back(canvas); }
    int sounds = 0;
    std::vector<Vec2> effects;
};

TEST_F(UICameraTest, ClicksPlayTheSoundAndShowTheEffectThroughThePort) {
    RecordingPort port;
    WidgetPort::Set(&port);
    Node& layers = BuildUI(kLayers);
    // This silences the sound alone; the effect still shows, so two taps give one sound and two
    // effects.
    layers.Get<Touch>("back/second").sound = false;
    Tap({12, -8});
    Tap({200, 0});
    EXPECT_EQ(port.sounds, 1);
    EXPECT_EQ(port.effects, (std::vector<Vec2>{{12, -8}, {200, 0}}));
    // A press that does not click gives neither.
    DragAlong({200, 0}, {200, 45});
    EXPECT_EQ(port.effects.size(), 2u);
    // The port is a local of this test, so it must be taken out before it goes out of scope.
    WidgetPort::Set(nullptr);
}

TEST_F(UICameraTest, AButtonShrinksWhilePressedAndIsGreyAndDeafWhileDisabled) {
    Node& node = BuildUI(R"(
        <node name="ok" scale="2"><Sprite src="ui_white" size="100 100" color="ff8040"/><Button/>
          <node name="icon"><Sprite src="ui_white" size="20 20"/></node>
        </node>)");
    CountClicks(node);
    auto& button = node.Get<Button>();
    Pointer(Kind::kDown, {0, 0});
    // Pressing multiplies the scale the node already has, and the release must bring back that 2,
    // not 1.
    EXPECT_EQ(node.Scale(), Vec2(2 * Button::kPressedScale));
    Pointer(Kind::kUp, {0, 0});
    EXPECT_EQ(node.Scale(), Vec2(2));
    EXPECT_EQ(clicks.size(), 1u);

    // Greys the button's own sprite and the icon below it. The colours from before have to be kept
    // somewhere, since enabling brings them back exactly.
    button.SetDisabled(true);
    const Color grey = node.Get<Sprite>().GetColor();
    EXPECT_EQ(grey.r, grey.g);
    EXPECT_EQ(grey.g, grey.b);
    // A picture tinted white cannot be drained of colour by its tint alone, so it is shaded too.
    EXPECT_LT(node.Get<Sprite>("icon").GetColor().r, 1);
    // Gets past the guard of the click above, so that only the disabled state can hold back the
    // next one.
    platform.Pass(1);
    Pointer(Kind::kDown, {0, 0});
    // It still covers what lies behind it.
    EXPECT_EQ(camera.Pressed(), Ref<Touch>(button));
    EXPECT_EQ(node.Scale(), Vec2(2));
    Pointer(Kind::kUp, {0, 0});
    EXPECT_EQ(clicks.size(), 1u);

    button.SetDisabled(false);
    EXPECT_EQ(node.Get<Sprite>().GetColor(), Color::Hex(0xff8040));
    EXPECT_EQ(node.Get<Sprite>("icon").GetColor(), Color(colors::kWhite));
    Tap({0, 0});
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(UICameraTest, DragsGoToTheWidgetTheyBeganOnAndDropOnTheOneBelow) {
    Node& layers = BuildUI(kLayers);
    Node& from = layers.Child("back/second");
    std::vector<std::string> events;
    Vec2 moved{0};
    auto& listener = EventListener::Get(from);
    listener.on_drag_start = [&](Node&) { events.push_back("start"); };
    listener.on_drag = [&](Node&, Vec2 delta) { moved += delta; };
    listener.on_drag_out = [&](Node&) { events.push_back("out"); };
    listener.on_drag_end = [&](Node&) { events.push_back("end"); };
    EventListener::Get(layers.Child("front/low")).on_drop = [&](Node& target, Node& dropped) {
        events.push_back(target.Name() + "<" + dropped.Name());
    };
    // Four steps of 50 units. The deltas add up to the full -200, so the movement that starts the
    // drag is not lost. The drop comes after the end and names the target first, the dragged node
    // second.
    DragAlong({200, 0}, {0, 0});
    EXPECT_EQ(events, (std::vector<std::string>{"start", "out", "end", "low<second"}));
    EXPECT_EQ(moved, Vec2(-200, 0));
}

TEST_F(UICameraTest, OneHandlerForEachEventAndAHandlerMayReplaceItselfWhileItRuns) {
    Node& node = BuildUI(R"(<node name="b"><Sprite src="ui_white" size="100 100"/><Touch guard="0"/></node>)");
    int first = 0;
    int second = 0;
    auto& listener = EventListener::Get(node);
    listener.on_click = [&](Node&) { ++first; };
    listener.on_click = [&, big = std::vector<int>(1000, 7)](Node& clicked) {
        // The listener's own handler dies here; the running copy still has what it captured.
        EventListener::Get(clicked).on_click = [&](Node&) { ++first; };
        second += big[999];
    };
    // The first tap runs the handler that holds `big` and adds 7; the second finds the
    // replacement, which counts in `first`. The markup turns the guard off, or the second tap
    // would be dropped.
    Tap({0, 0});
    Tap({0, 0});
    EXPECT_EQ(second, 7);
    EXPECT_EQ(first, 1);
}

TEST_F(UICameraTest, HoverFollowsTheRestingPointer) {
    Node& layers = BuildUI(kLayers);
    std::vector<std::string> hovers;
    for (const char* path : {"front/low", "back/under"}) {
        EventListener::Get(layers.Child(path)).on_hover = [&](Node& node, bool over) {
            hovers.push_back((over ? "+" : "-") + node.Name());
        };
    }
    // `under` also lies beneath this point but gets no hover until the pointer moves on, and
    // leaving is told before entering.
    Pointer(Kind::kMove, {0, 0});
    Pointer(Kind::kMove, {-100, 200});
    Pointer(Kind::kMove, {500, 500});
    EXPECT_EQ(hovers, (std::vector<std::string>{"+low", "-low", "+under", "-under"}));
}

TEST_F(UICameraTest, JoyUpdateDeliversAPressThatHitNothingToWhatHasMovedUnderIt) {
    Node& node = BuildUI(R"(<node name="stick" at="300 300"><Sprite src="ui_white" size="100 100"/><Touch/></node>)");
    std::vector<bool> presses;
    EventListener::Get(node).on_press = [&](Node&, bool down) { presses.push_back(down); };
    // What a floating joystick does in its own update, after the camera's.
    struct Mover : Component {
        void OnUpdate() override {
            // A press that hit a widget belongs to it, so the node moves only for one that hit
            // nothing.
            if (!Input::WentDown() || UICamera::Current()->IsOverWidget()) return;
            Owner().SetPosition(Display::ScreenToCanvas(Input::Position()));
            // The move has to come first: the press is matched again with what lies under the
            // pointer, and at its old place the node would be missed.
            UICamera::Current()->joyUpdate();
        }
    };
    node.Add<Mover>();
    Pointer(Kind::kDown, {-200, -100});
    EXPECT_EQ(node.Position(), Vec2(-200, -100));
    EXPECT_EQ(presses, std::vector<bool>{true});
    Pointer(Kind::kUp, {-200, -100});
    EXPECT_EQ(presses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace foothill
