/*
 * Checks the components that drive a label from beside it: counters, clocks, the loading dots, the
 * wave and the shadow. Each test builds a small node from markup, runs frames and compares the
 * label's text, colour or place. Texts records the changes over a number of frames, which suits
 * the effects that step from frame to frame; the clocks are checked after spans of time instead.
 */
#include "ui/framework/label_effects.h"

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "framework_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class LabelEffectsTest : public FrameworkTest {
protected:
    // The texts the label shows over `frames` frames, each once.
    std::vector<std::string> Texts(const LabelWidget& label, int frames) {
        std::vector<std::string> texts;
        for (int i = 0; i < frames; ++i) {
            Frame();
            // Only a repeat of the latest text is dropped. One that comes back later is listed
            // again, as "Loading" is at the end of the dots.
            if (texts.empty() || texts.back() != label.Text()) texts.push_back(label.Text());
        }
        return texts;
    }
};

TEST_F(LabelEffectsTest, ACounterRunsToItsAimWithoutPassingIt) {
    // 7 + 2 = 9, and the next step would give 11, so it is cut to 10. The remaining frames add no
    // new text.
    Node& node = Build(R"(<node><Label text="7"/><UILabelCount AimNum="10" Speed="2"/></node>)");
    EXPECT_EQ(Texts(node.Get<LabelWidget>(), 4), (std::vector<std::string>{"9", "10"}));
}

TEST_F(LabelEffectsTest, ACounterReadsAnythingButAWholeNumberAsNought) {
    // The text is no number, so counting starts at 0 and goes down: -2, then -3 where a full step
    // would give -4.
    Node& node = Build(R"(<node><Label text="很多"/><UILabelCount AimNum="-3" Speed="2"/></node>)");
    EXPECT_EQ(Texts(node.Get<LabelWidget>(), 3), (std::vector<std::string>{"-2", "-3"}));
    EXPECT_EQ(Log::ExceptionCount(), 0);
}

TEST_F(LabelEffectsTest, TheLoadingTextGrowsItsDotsAndRestsOnSix) {
    Node& node = Build(R"(<node><Label/><UILabelLoadingEffect/></node>)");
    std::vector<std::string> texts = Texts(node.Get<LabelWidget>(), 100);
    EXPECT_EQ(texts, (std::vector<std::string>{"Loading", "Loading.", "Loading..", "Loading...", "Loading....",
                                               "Loading.....", "Loading......", "Loading"}));
}

TEST_F(LabelEffectsTest, ACountDownStartsASecondHighBlinksAtTheEndAndStopsAtNought) {
    Node& node = Build(R"(<node><Label/><UILabelTimeCount/></node>)");
    LabelWidget& label = node.Get<LabelWidget>();
    UILabelTimeCount& clock = node.Get<UILabelTimeCount>();
    EXPECT_EQ(label.Text(), "00:00");
    // A start of 10 shows 11 after the first frame, so the count begins one second above the
    // number given.
    clock.CountDownStart(10);
    Frame();
    EXPECT_EQ(label.Text(), "00:11");
    EXPECT_EQ(label.GetColor(), colors::kWhite);
    Seconds(2.5f);
    std::vector<Color> colours;
    for (int i = 0; i < 4; ++i) {
        // Samples 0.55 seconds apart fall into opposite halves of a blink that changes every half
        // second, and every second sample falls into the same half. That is why 0 and 2 agree
        // while 0 and 1 differ.
        Seconds(0.55f);
        colours.push_back(label.GetColor());
    }
    EXPECT_EQ(colours[0] == colors::kRed, colours[2] == colors::kRed);
    EXPECT_NE(colours[0] == colors::kRed, colours[1] == colors::kRed) << "it blinks twice a second";
    Seconds(10);
    EXPECT_EQ(label.Text(), "00:00");
}

TEST_F(LabelEffectsTest, MinutesFromTenOnLoseTheirNought) {
    Node& node = Build(R"(<node><Label/><UILabelTimeCount/></node>)");
    UILabelTimeCount& clock = node.Get<UILabelTimeCount>();
    const std::pair<float, std::string> cases[] = {{65, "01:05"}, {600, "10:00"}, {3599, "59:59"}};
    for (const auto& [seconds, text] : cases) {
        // Set directly, the start time is shown as it is: 65 gives 01:05, without the extra second
        // that CountDownStart adds.
        clock.startTime = seconds;
        clock.updateTime = 5;
        clock.CountStart();
        Frame();
        EXPECT_EQ(node.Get<LabelWidget>().Text(), text);
    }
}

TEST_F(LabelEffectsTest, TheHoursClockCountsDownGameTimeAndCallsOnceAtNought) {
    Node& node = Build(R"(<node><Label text="x"/><UILabelTimeUpDownCount/></node>)");
    LabelWidget& label = node.Get<LabelWidget>();
    UILabelTimeUpDownCount& clock = node.Get<UILabelTimeUpDownCount>();
    EXPECT_EQ(label.Text(), "");
    int calls = 0;
    clock.RegiserTimeFunc([&] { ++calls; });
    clock.SetTipString("剩余 ");
    // 3725 = 1 * 3600 + 2 * 60 + 5, hence 01:02:05.
    clock.SetTimeDown(3725);
    Frame();
    EXPECT_EQ(label.Text(), "剩余 01:02:05");
    // Cutting the rest to one second lets the clock reach nought well within the three seconds. It
    // then stays there, and the callback must not run again.
    clock.countTime = 1;
    Seconds(3);
    EXPECT_EQ(label.Text(), "剩余 00:00:00");
    EXPECT_EQ(calls, 1);
    clock.SetOnlyMinute();
    // 125 seconds are a little over two minutes, and the part counts as a whole one, so 3 is shown
    // until SetMax holds it at 2.
    clock.SetTimeUp(125);
    Seconds(0.6f);
    EXPECT_EQ(label.Text(), "剩余 3");
    clock.SetMax(2);
    Seconds(0.6f);
    EXPECT_EQ(label.Text(), "剩余 2");
}

TEST_F(LabelEffectsTest, LettersRideAWaveAtTheirOwnPlaces) {
    Node& root = Build(R"(
<node name="root">
  <node name="letter" active="0"><Label font="30"/></node>
  <node name="wave"><LabelWaveEffectMono label="../letter" amplitude="10" basey="0" freq="0.1"/></node>
</node>)");
    const LabelWaveEffectMono& wave = root.Get<LabelWaveEffectMono>("wave");
    // Eleven letters, with the space counted as one.
    ASSERT_EQ(wave.childList.size(), 11u) << "it wakes with hello world";
    Node& wave_node = root.Child("wave");
    wave_node.Get<LabelWaveEffectMono>().SetText("山脚");
    Frame();
    // The new text replaces the old letters. It is split by character and not by byte, as each of
    // these two takes three bytes in UTF-8.
    ASSERT_EQ(wave.childList.size(), 2u);
    const Node& second = *wave.childList[1];
    EXPECT_EQ(second.Get<LabelWidget>().Text(), "脚");
    EXPECT_FLOAT_EQ(second.Position().x, wave.childList[0]->Get<LabelWidget>().Width());
    // The height is amplitude * sin(x * freq + phase) above a base of 0, so a letter's phase
    // depends on its own x, here the width of the first letter.
    EXPECT_NEAR(second.Position().y, 10 * std::sin(second.Position().x * 0.1f + wave.phase), 1e-3f);
}

TEST_F(LabelEffectsTest, AShadowFollowsItsLabelButNotToEmptyText) {
    Node& node =
        Build(R"(<node layer="UI"><Label text="金币" font="40" depth="5" color="ffd95e"/><ShadowLabelEffect/></node>)");
    Frame();
    const LabelWidget& shadow = node.Get<LabelWidget>("shadow");
    EXPECT_EQ(shadow.Text(), "金币");
    EXPECT_EQ(shadow.FontSize(), 40);
    // One below the label's depth of 5, so the shadow is drawn behind it. Its grey does not depend
    // on the label's colour.
    EXPECT_EQ(shadow.Depth(), 4);
    EXPECT_EQ(shadow.GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(node.Child("shadow").Position(), Vec2(0, -3));
    node.Get<LabelWidget>().SetText("钻石");
    // No frame is run in between: the shadow takes the new text within SetText itself.
    EXPECT_EQ(shadow.Text(), "钻石");
    node.Get<LabelWidget>().SetText("");
    EXPECT_EQ(shadow.Text(), "钻石");
}

}  // namespace
}  // namespace foothill
