/*
 * Puts a typewriter beside a label and reads the label's text as time passes. The writer puts a
 * growing beginning of its full text into the label, so the label alone shows how far it has come.
 * Speed, the single pause, markup and a forced finish are checked that way.
 */
#include "widgets/typewriter_widget.h"

#include "widget_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class TypewriterTest : public WidgetTest {
protected:
    Node& Typing(std::string_view text, int per_second = 10) {
        Node& node = BuildUI(
            fmt::format(R"(<node><Label text="{}"/><TypewriterWidget charsPerSecond="{}"/></node>)", text, per_second));
        return node;
    }
    static const std::string& Shown(const Node& node) { return node.Get<LabelWidget>().Text(); }
};

TEST_F(TypewriterTest, TypesOneCharacterAtATimeFromTheFirstAtOnce) {
    Node& node = Typing("小镇的早晨");
    TypewriterWidget& writer = node.Get<TypewriterWidget>();
    Frames();
    EXPECT_EQ(Shown(node), "小");
    EXPECT_TRUE(writer.IsTyping());
    // At ten characters a second, 0.25 s brings two more. Steps are whole characters, though each
    // of these takes several bytes in UTF-8.
    Seconds(0.25f);
    EXPECT_EQ(Shown(node), "小镇的");
    Seconds(0.3f);
    EXPECT_EQ(Shown(node), "小镇的早晨");
    EXPECT_FALSE(writer.IsTyping());
}

TEST_F(TypewriterTest, ThePauseComesOnceAfterTheFirstCharacter) {
    Node& node = Typing("abcdef");
    TypewriterWidget& writer = node.Get<TypewriterWidget>();
    Frames();
    writer.ResetToBeginning();
    // Set after the reset, which has already shown the first character, so the pause holds back
    // the second.
    writer.OffTime = 3.1f;
    EXPECT_EQ(Shown(node), "a");
    Seconds(3.0f);
    EXPECT_EQ(Shown(node), "a");
    Seconds(0.25f);
    EXPECT_EQ(Shown(node), "ab");
    Seconds(0.2f);
    EXPECT_EQ(Shown(node), "abcd") << "the rest comes at the normal rate";
}

TEST_F(TypewriterTest, MarkupIsShownWholeAndFinishShowsEverything) {
    Node& node = Typing("去[d2583f]远征[-]吧");
    TypewriterWidget& writer = node.Get<TypewriterWidget>();
    std::vector<std::string> seen;
    for (int frame = 0; frame < 20; ++frame) {
        Frames();
        // Keeps one entry per change, so a tag shown in part or on its own would appear in the
        // list.
        if (seen.empty() || seen.back() != Shown(node)) seen.push_back(Shown(node));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"去", "去[d2583f]远", "去[d2583f]远征", "去[d2583f]远征[-]吧"}));

    writer.SetFullText("新的一页");
    writer.ResetToBeginning();
    EXPECT_EQ(Shown(node), "新");
    writer.Finish();
    EXPECT_EQ(Shown(node), "新的一页");
    EXPECT_FALSE(writer.IsTyping());
}

}  // namespace
}  // namespace foothill
