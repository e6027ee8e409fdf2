/*
 * Checks how the texts that float up from a head are stacked, coloured, moved and reused. One
 * FloatingTextWidget is built for each test; Add returns the label it used, and showOffY tells
 * where the latest text was put. Time passes only when a test runs frames, so texts added in a row
 * count as simultaneous.
 */
#include "ui/framework/floating_text_widget.h"

#include <gtest/gtest.h>

#include "framework_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class FloatingTextTest : public FrameworkTest {
protected:
    // The initialiser runs after the base constructor, which has registered the components that
    // the markup names.
    FloatingTextWidget& head =
        Build(R"(<node name="head" layer="UI"><FloatingTextWidget/></node>)").Get<FloatingTextWidget>();
};

// Each plain text goes 26 lower than the one before. The fifth would stand at -104, past a
// hundred, so it starts again at 0.
TEST_F(FloatingTextTest, TextsCloseTogetherStackDownAndWrapBelowAHundred) {
    std::vector<float> offsets;
    for (int i = 0; i < 5; ++i) {
        head.Add(100 + i, 1, HeadTextColorType::DecHp, false);
        offsets.push_back(head.showOffY);
    }
    EXPECT_EQ(offsets, (std::vector<float>{0, -26, -52, -78, 0}));
    Seconds(0.2f);
    head.Add(7, 1, HeadTextColorType::DecHp, true);
    EXPECT_EQ(head.showOffY, 0) << "a text after a pause starts a new stack";
    head.Add(8, 1, HeadTextColorType::DecHp, true);
    // The step is 26 + 5 = 31. The critical text before it stood at 0, because the first of a
    // stack does not drop.
    EXPECT_EQ(head.showOffY, -31) << "a critical hit drops five more";
}

TEST_F(FloatingTextTest, TextsAreColouredByKindAndCriticalHitsOverrideIt) {
    const std::tuple<HeadTextColorType, bool, Color, float> cases[] = {
        {HeadTextColorType::AddHp, false, Color{0, 1, 0, 1}, 25},
        {HeadTextColorType::Mianyi, false, Color::Bytes(194, 194, 194), 25},
        {HeadTextColorType::Gold, false, colors::kYellow, 25},
        {HeadTextColorType::DeBuff, false, Color{1, 0, 0, 1}, 25},
        {HeadTextColorType::DecHp, true, colors::kYellow, 26},
    };
    for (const auto& [type, crit, colour, size] : cases) {
        const Ref<LabelWidget> label = head.Add("12", 1, type, crit);
        ASSERT_TRUE(label);
        EXPECT_EQ(label->GetColor(), colour) << static_cast<int>(type);
        EXPECT_EQ(label->FontSize(), size);
        EXPECT_EQ(label->Text(), "12");
    }
    EXPECT_EQ(head.depth, 5);
    head.SetEnabled(false);
    // A disabled widget gives back an empty reference instead of a label, so callers must check
    // what Add returns.
    EXPECT_FALSE(head.Add("x", 1, HeadTextColorType::AddHp, false));
}

TEST_F(FloatingTextTest, ATextRisesAfterItsStayFadesAndIsReused) {
    const Ref<LabelWidget> first = head.Add("99", 0.5f, HeadTextColorType::AddHp, false);
    Node& text = first->Owner();
    Frames();
    const float start = text.Position().y;
    // 0.4 seconds is still inside the stay of 0.5 that was asked for.
    Seconds(0.4f);
    EXPECT_NEAR(text.Position().y, start, 1e-3f) << "it stays";
    EXPECT_EQ(text.Scale(), Vec2(1));
    Seconds(1.6f);
    EXPECT_GT(text.Position().y, start + 20);
    EXPECT_LT(text.Position().x, 0) << "away from a monster's side";
    Seconds(2);
    // The finished text is switched off and not destroyed, which is why the reference to its node
    // still holds and the next Add can return the same label.
    EXPECT_FALSE(text.IsActive());
    EXPECT_EQ(head.Count(), 0);
    EXPECT_EQ(head.Add("1", 1, HeadTextColorType::AddHp, false), first) << "the old label is taken again";
    EXPECT_TRUE(text.IsActive());
}

}  // namespace
}  // namespace foothill
