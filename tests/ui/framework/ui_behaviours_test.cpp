/*
 * Lays out small node trees from XML text, lets frames or seconds pass, and compares positions,
 * visibility or text with what the attached behaviours should have produced by then. The waits
 * within a test add up, so moving or removing one shifts the expectations after it. The button
 * tests do not call their component: they post pointer events on the canvas and read the button's
 * position afterwards. Their panel hangs under the scene's UI camera and is built before the test
 * body runs.
 */
#include <gtest/gtest.h>

#include "core/global_variable.h"
#include "engine/platform/prefs.h"
#include "framework_test.h"
#include "ui/framework/slider_thumb_l.h"
#include "ui/framework/ui_currency_collect.h"
#include "ui/framework/ui_motion_effects.h"
#include "ui/framework/ui_visibility_effects.h"
#include "widgets/label_widget.h"
#include "widgets/progress_bar.h"
#include "widgets/ui_root.h"

namespace foothill {
namespace {

class UIBehavioursTest : public FrameworkTest {
protected:
    // The names of the shown children of `node`.
    static std::string Shown(const Node& node) {
        std::string shown;
        for (const Ref<Node>& child : node.Children()) {
            // Names are joined in child order without a separator, so "delayedbrief" means that
            // delayed and brief are shown; a hidden child just drops out of the text.
            if (child->IsActive()) shown += child->Name();
        }
        return shown;
    }
};

TEST_F(UIBehavioursTest, DelayedShowsAndHidesKeepTheirTimes) {
    Node& root = Build(R"(
<node name="root">
  <node name="late"/>
  <node name="delayed"><DelayShowmono WaitTime="0.5" obj="../late"/></node>
  <node name="self"><ShowWaitTime WaitTime="0.3"/></node>
  <node name="brief"><HideWaitTime WaitTime="0.4"/></node>
</node>)");
    Frame();
    EXPECT_EQ(Shown(root), "delayedbrief");
    // The waits are counted from the first frame: self appears at 0.3 s, brief goes at 0.4 s and
    // late appears at 0.5 s.
    Seconds(0.3f);
    EXPECT_EQ(Shown(root), "delayedselfbrief");
    Seconds(0.1f);
    EXPECT_EQ(Shown(root), "delayedself");
    Seconds(0.1f);
    EXPECT_EQ(Shown(root), "latedelayedself");
    // What gets hidden again is the sibling named by obj, not the node that carries the component,
    // so delayed stays in the list.
    root.Child("delayed").Get<DelayShowmono>().SetEnabled(false);
    root.Child("delayed").Get<DelayShowmono>().SetEnabled(true);
    EXPECT_EQ(Shown(root), "delayedself") << "each enabling hides it again";
}

TEST_F(UIBehavioursTest, ABlinkStartsWithItsSecondObject) {
    Node& root = Build(R"(
<node name="root">
  <node name="a"/><node name="b"/><node name="c"/>
  <node name="blink"><UIBlinkMono objList="../a ../b ../c" changeTime="0.2"/></node>
</node>)");
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        // The blink node stays shown too, but it comes after a, b and c, so the first letter is
        // that of the object whose turn it is.
        seen += Shown(root).substr(0, 1) + " ";
        // One frame and 0.19 s together are slightly more than the changeTime of 0.2 s, so each
        // round of the loop sees the next object, and the fourth is back at b.
        Seconds(0.19f);
    }
    EXPECT_EQ(seen, "b c a b ");
}

TEST_F(UIBehavioursTest, ABlinkWithAGapTakesItsObjectAway) {
    Node& root = Build(R"(<node name="root"><node name="blink"><UIBlinkMono/></node></node>)");
    Frame();
    EXPECT_FALSE(root.Find("blink"));
}

TEST_F(UIBehavioursTest, AShakeFadesOutAndLeavesTheObjectAtZero) {
    Node& crop = Build(R"(<node name="crop" at="3 7"><RandomShake/></node>)");
    RandomShake& shake = crop.Get<RandomShake>();
    Frame();
    EXPECT_EQ(crop.Position(), Vec2(0, 7)) << "enabled by its layout, it resets and stops";
    EXPECT_FALSE(shake.IsEnabled());
    // The component has switched itself off by now, so SetShake must also get it running again.
    shake.SetShake(5, 0.5f);
    float largest = 0;
    // The loop has to end while the shake still runs: at six frames to 0.2 s, fourteen frames take
    // about 0.47 s of the 0.5 s.
    for (int frame = 0; frame < 14; ++frame) {
        Frame();
        const float x = std::abs(crop.Position().x);
        largest = std::max(largest, x);
        // The limit shrinks with the time left: with 0.25 s to go, x may be at most 5 x 0.25 / 0.5
        // = 2.5 to either side. The small addend absorbs float rounding.
        EXPECT_LE(x, 5 * shake.shaketime / 0.5f + 1e-4f) << "it fades as its time runs out";
        EXPECT_EQ(crop.Position().y, 7);
    }
    EXPECT_LE(largest, 5);
    EXPECT_GT(largest, 0);
    Seconds(0.1f);
    EXPECT_EQ(crop.Position(), Vec2(0, 7));
    EXPECT_FALSE(shake.IsEnabled());
}

TEST_F(UIBehavioursTest, ACoinBurstClampsItsCountRefusesASecondAndEndsAtTheCounter) {
    Node& root = Build(R"(
<node name="collect"><UICurrencyCollect minIcon="5" maxIcon="30" timeToBoom="0.2" timeToCollect="0.3"/>
  <node name="gold"/>
</node>)");
    UICurrencyCollect& collect = root.Get<UICurrencyCollect>();
    Frame();
    EXPECT_EQ(UICurrencyCollect::Instance(), Ref<UICurrencyCollect>(collect));
    EXPECT_FALSE(root.Child("gold").IsActive());
    collect.BoombToCollectCurrency(40, {0.1f, 0.2f}, {0.5f, 0.9f}, 0.2f, 0.5f);
    const Ref<Node> coins = root.Find("parentOfCurrency");
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->ChildCount(), 30);
    collect.BoombToCollectCurrency(3, {0, 0}, {0, 0}, 0.2f, 0.5f);
    // The two children are gold and the parent of the first burst's coins; a second burst would
    // have added a third.
    EXPECT_EQ(root.Children().size(), 2u) << "a burst while one runs is ignored";
    // This is past the 0.2 s of timeToBoom, so the coins have finished spreading and must lie
    // within 0.2 of the starting place.
    Seconds(0.25f);
    for (const Ref<Node>& coin : coins->Children()) {
        EXPECT_LE(glm::distance(coin->WorldPosition(), Vec2(0.1f, 0.2f)), 0.2f + 1e-4f);
    }
    std::vector<Vec2> last;
    // The reference turns false once the coins' parent is destroyed, which ends the loop. Since
    // the places are noted before each frame, the list is left holding those of the last frame in
    // which the coins existed.
    for (int frame = 0; frame < 40 && coins; ++frame) {
        last.clear();
        for (const Ref<Node>& coin : coins->Children()) last.push_back(coin->WorldPosition());
        Frame();
    }
    EXPECT_FALSE(coins);
    // The start is 0.81 away from the counter, so a coin spread by up to 0.2 has at most 1.01 to
    // travel. A ninth of that is 0.11, inside the 0.15 allowed below.
    ASSERT_EQ(last.size(), 30u);
    // The coins go in the frame in which they arrive; one frame before, they are a ninth of their way off.
    for (const Vec2 place : last) EXPECT_LT(glm::distance(place, Vec2(0.5f, 0.9f)), 0.15f);
    EXPECT_FALSE(collect.isPlaying());
}

// Each frame of the burst takes its share of what is left of the way, so two of its six frames cover 1 - 5/6 x 4/6
// of the spread, not a third.
TEST_F(UIBehavioursTest, BurstCoinsSlowAsTheySpread) {
    Node& root = Build(R"(
<node name="collect"><UICurrencyCollect timeToBoom="0.2" timeToCollect="0.3"/><node name="gold"/></node>)");
    UICurrencyCollect& collect = root.Get<UICurrencyCollect>();
    Frame();
    collect.BoombToCollectCurrency(5, {0, 0}, {1, 1}, 0.2f, 1);
    const Ref<Node> coins = root.Find("parentOfCurrency");
    ASSERT_TRUE(coins);
    Frame(2);
    std::vector<float> early;
    // The burst starts at the origin, so the length of a coin's place is the way it has covered.
    for (const Ref<Node>& coin : coins->Children()) early.push_back(glm::length(coin->WorldPosition()));
    Seconds(0.3f);
    ASSERT_TRUE(collect.isPlaying()) << "resting before the collect";
    for (std::size_t i = 0; i < early.size(); ++i) {
        const float spread = glm::length(coins->Children()[i]->WorldPosition());
        // A coin that hardly leaves the start would make the ratio below a division by almost
        // nothing.
        if (spread > 0.01f) {
            // The expected share is 1 - 20/36 = 0.444. Coins moving at a steady speed would have
            // covered 0.333, well outside the tolerance.
            EXPECT_NEAR(early[i] / spread, 1 - 5.0f / 6 * 4.0f / 6, 0.02f);
        }
    }
}

TEST_F(UIBehavioursTest, AHiddenCoinBurstDoesNotHangRunning) {
    Node& root = Build(R"(<node name="collect"><UICurrencyCollect/><node name="gold"/></node>)");
    UICurrencyCollect& collect = root.Get<UICurrencyCollect>();
    Frame();
    collect.BoombToCollectCurrency(10, {0, 0}, {1, 1}, 0.2f, 0.5f);
    // Hiding in the middle of a burst has to clear the playing state; otherwise the rule that
    // ignores a burst while one runs would refuse the one started after Show.
    root.Hide();
    EXPECT_FALSE(collect.isPlaying());
    root.Show();
    collect.BoombToCollectCurrency(6, {0, 0}, {1, 1}, 0.2f, 0.5f);
    EXPECT_TRUE(collect.isPlaying());
}

TEST_F(UIBehavioursTest, TheSpeedSliderSetsTheMoveSpeedAndItsPreference) {
    Node& bar =
        Build(R"(<node name="bar"><Slider steps="0"/><SliderThumbL slider="." handler="BarChangeSpeed"/></node>)");
    // The speed is 230 plus 100 times the slider's value, as a whole number: 0.333 gives 263.3 and
    // so 263. The preference keeps the slider's value, not the speed.
    const std::pair<float, int> cases[] = {{0.5f, 280}, {1, 330}, {0, 230}, {0.333f, 263}};
    for (const auto& [value, speed] : cases) {
        bar.Get<Slider>().SetValue(value);
        EXPECT_EQ(GlobalVariable::PlayerMoveSpeed, speed) << value;
        EXPECT_FLOAT_EQ(Prefs::GetFloat(SliderThumbL::kSpeedKey), value);
    }
}

TEST_F(UIBehavioursTest, TheNumberSliderMultipliesByItsSteps) {
    Node& bar = Build(R"(
<node name="bar"><Slider steps="5"/><SliderThumbL slider="." handler="BarNumLabel"/>
  <node name="numx"><Label/></node>
</node>)");
    // 0.75 x 5 = 3.75, which is shown as 3; rounding would show 4.
    bar.Get<Slider>().SetValue(0.75f);
    EXPECT_EQ(bar.Get<LabelWidget>("numx").Text(), "3") << "a value times the number of steps, cut";
}

}  // namespace
}  // namespace foothill

namespace foothill {
namespace {

class ButtonPositionTest : public UIBehavioursTest {
protected:
    void Post(Kind kind, Vec2 canvas) {
        // Places are given on the canvas but events carry screen places, hence the conversion. The
        // frame that follows lets the event be handled before the next one is posted.
        platform.Post({kind, Display::CanvasToScreen(canvas)});
        Frame();
    }

    Node& button = Build(R"(
<node name="Buttons" layer="UI"><Panel depth="100"/>
  <node name="buy"><Button size="200 100"/><UIButtonPosition pressed="0 10" duration="0.1"/>
    <node name="effect" active="0"><TweenAlpha from="1" to="0" duration="0.3" enabled="0"/></node>
  </node>
</node>)",
                         Scene::Find("UIRoot_uipkg/Camera"))
                       .Child("buy");
};

// The place on release over the button is the pressed one, since it starts by taking it for the hover place too.
TEST_F(ButtonPositionTest, APressLiftsTheButtonAndAReleaseAwayPutsItBack) {
    Frame();
    // Taken while the button is at rest and kept, because the place on the canvas moves along with
    // the button once it is lifted.
    const Vec2 centre = UIRoot::Current()->CanvasOf(button);
    Post(Kind::kDown, centre);
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 10));
    Post(Kind::kUp, centre);
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 10));
    EXPECT_FALSE(button.Child("effect").IsActive());

    // The button is still lifted by 10, so this is its present centre.
    Post(Kind::kDown, centre + Vec2(0, 10));
    // The button is 100 high, so 400 is far outside it, lifted or not.
    Post(Kind::kMove, centre + Vec2(0, 400));
    Post(Kind::kUp, centre + Vec2(0, 400));
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 0));
    EXPECT_TRUE(button.Child("effect").IsActive()) << "a release away shows the effect";
}

TEST_F(ButtonPositionTest, TheRestingPointerLiftsTheButtonWhileItIsOver) {
    Frame();
    const Vec2 centre = UIRoot::Current()->CanvasOf(button);
    const Vec2 away = centre + Vec2(0, 400);
    Post(Kind::kMove, centre);
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 10)) << "the hover place is the pressed one";
    Post(Kind::kMove, away);
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 0));

    // A tap leaves the pointer resting on the button, so moving off afterwards still puts it back.
    Post(Kind::kDown, centre);
    Post(Kind::kUp, centre);
    Seconds(0.2f);
    Post(Kind::kMove, away);
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 0));

    // Shown again under a resting pointer, it takes the hover place at once.
    Post(Kind::kMove, centre);
    Seconds(0.2f);
    button.Hide();
    Frame();
    EXPECT_EQ(button.Position(), Vec2(0, 0)) << "hiding puts it at rest";
    button.Show();
    Seconds(0.2f);
    EXPECT_EQ(button.Position(), Vec2(0, 10));
}

TEST_F(UIBehavioursTest, AFaceTurnsEveryTwoSecondsByTheSharedRandom) {
    Node& face = Build(R"(<node name="face"><RandomFaceMono/></node>)");
    int turned = 0;
    for (int i = 0; i < 40; ++i) {
        Seconds(2);
        EXPECT_EQ(std::abs(face.Scale().x), 1);
        if (face.Scale().x < 0) ++turned;
    }
    // The limits are wide on purpose: they rule out a face that hardly ever turns or hardly ever
    // turns back, without depending on the exact sequence of random numbers.
    EXPECT_GT(turned, 5);
    EXPECT_LT(turned, 35);
}

}  // namespace
}  // namespace foothill
