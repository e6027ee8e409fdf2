#include "widgets/label_widget.h"

#include "engine/draw/font.h"
#include "widget_test.h"

namespace foothill {
namespace {

// Each character of the wide scripts is one em wide and each other half an em.
class LabelTest : public WidgetTest {
protected:
    LabelTest() {
        LabelWidget::SetMeasure([](char32_t character, bool) { return IsBreakAnywhere(character) ? 1.0f : 0.5f; });
    }
    // The measure is static and would otherwise stay in force for later tests in the process.
    ~LabelTest() override { LabelWidget::SetMeasure(nullptr); }

    LabelWidget& Make(std::string_view settings) {
        return BuildUI(fmt::format(R"(<node><Label font="20" {}/></node>)", settings)).Get<LabelWidget>();
    }
};

TEST_F(LabelTest, AFreeLabelTakesTheSizeOfItsTextAtOnce) {
    LabelWidget& label = Make(R"(text="小镇")");
    EXPECT_EQ(label.Size(), Vec2(40, 25));
    label.SetText("Hi, 英雄\nok");
    EXPECT_EQ(label.Size(), Vec2(4 * 10 + 2 * 20, 50));
    EXPECT_EQ(label.Lines().LineCount(), 2);
}

TEST_F(LabelTest, OnlyARealChangeToSomeTextIsTold) {
    LabelWidget& label = Make(R"(text="a")");
    std::vector<std::string> told;
    label.TextUpdateAction = [&] { told.push_back(label.Text()); };
    label.SetText("a");
    // Emptying the text changes it without a call, and the second "b" changes nothing.
    label.SetText("");
    label.SetText("b");
    label.SetText("b");
    EXPECT_EQ(told, std::vector<std::string>{"b"});
}

TEST_F(LabelTest, OverflowShrinkWrapAndGrow) {
    LabelWidget& shrink = Make(R"(text="英雄们来到小镇" size="100 30" overflow="shrink")");
    // Seven characters fit 100 on one line at a font of 14.
    EXPECT_FLOAT_EQ(shrink.DrawnFontSize(), 14);
    EXPECT_EQ(shrink.Lines().LineCount(), 1);
    EXPECT_EQ(shrink.Size(), Vec2(100, 30));
    // The size is worked out anew from 20, not from the shrunk 14: two characters need just 40 of
    // the 100.
    shrink.SetText("小镇");
    EXPECT_FLOAT_EQ(shrink.DrawnFontSize(), 20);

    // Three characters fill 60, so seven need three lines, of which a height of 50 holds two.
    LabelWidget& wrap = Make(R"(text="英雄们来到小镇" size="60 50" overflow="wrap")");
    EXPECT_EQ(wrap.Lines().LineCount(), 2);
    EXPECT_EQ(wrap.Size(), Vec2(60, 50));
    // With no height the box keeps every line.
    EXPECT_EQ(Make(R"(text="英雄们来到小镇" size="60 0" overflow="wrap")").Lines().LineCount(), 3);

    LabelWidget& grow = Make(R"(text="英雄们来到小镇" size="60 10" overflow="grow" maxLines="2")");
    EXPECT_EQ(grow.Lines().LineCount(), 2);
    EXPECT_EQ(grow.Size(), Vec2(60, 50));
}

TEST_F(LabelTest, PensFollowAlignmentAndPivot) {
    LabelWidget& label = Make(R"(text="ab" size="100 100" overflow="wrap" align="right" pivot="topLeft")");
    const std::vector<Vec2> pens = label.Pens();
    ASSERT_EQ(pens.size(), 2u);
    // With this pivot the box runs from 0 to 100, and the text is 20 wide.
    EXPECT_FLOAT_EQ(pens[0].x, 100 - 20);
    EXPECT_FLOAT_EQ(pens[1].x, 100 - 10);
    // The first baseline hangs from the top.
    EXPECT_FLOAT_EQ(pens[0].y, -12.5f - Font::kBaselineDrop * 20);
    label.SetAlign(TextAlign::kLeft);
    EXPECT_FLOAT_EQ(label.Pens()[0].x, 0);
}

}  // namespace
}  // namespace foothill
