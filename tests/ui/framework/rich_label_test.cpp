/*
 * Checks the chat label that lays a message out as separate label and sprite nodes, and the
 * component that sends such a message across the screen. Setting estring does the layout from the
 * properties set before it: who is speaking, and the equipment name and quality. The tests read
 * the resulting children back as short strings with text and position. Widths come from a table
 * per character, and lines are 550 wide.
 */
#include "ui/framework/rich_label.h"

#include <gtest/gtest.h>

#include "framework_test.h"
#include "widgets/label_widget.h"
#include "widgets/sprite.h"

namespace foothill {
namespace {

class RichLabelTest : public FrameworkTest {
protected:
    Node& root = Build(R"(
<node name="root" layer="UI">
  <node name="word" active="0"><Label font="24"/></node>
  <node name="face" active="0"><Sprite/></node>
  <node name="chat" at="0 0"><ELabel mLabel="../word" mSprite="../face"/></node>
</node>)");
    Node& chat = root.Child("chat");
    ELabel& label = chat.Get<ELabel>();

    // The pieces laid out, as "name:text@x,y".
    std::vector<std::string> Pieces() const {
        // Takes the children in layout order. A piece without a label must be an emoticon, so its
        // sprite name is shown instead.
        std::vector<std::string> pieces;
        for (const Ref<Node>& piece : chat.Children()) {
            const Ref<LabelWidget> text = piece->TryGet<LabelWidget>();
            const std::string shown = text ? text->Text() : piece->Get<Sprite>().SpriteName();
            pieces.push_back(
                fmt::format("{}:{}@{},{}", piece->Name(), shown, piece->Position().x, piece->Position().y));
        }
        return pieces;
    }
};

TEST_F(RichLabelTest, CharactersTakeTheWidthsOfTheirFirstPlace) {
    const std::pair<char32_t, int> cases[] = {{U'G', 22}, {U'J', 24}, {U'a', 18}, {U'1', 10}, {U' ', 7}, {U'镇', 24}};
    for (const auto& [character, width] : cases) EXPECT_EQ(label.CharacterWidth(character), width);
    // The colour and underline marks add no width; 52 is that of the letters abc.
    EXPECT_EQ(label.VisibleWidth("[ff0000]ab[u]c[/u]"), 52);
    EXPECT_EQ(ELabel::RemoveMarkup("[-]x[u]y"), "[-]x[u]y") << "anything else at the first [ stops the removal";
}

TEST_F(RichLabelTest, AMessageThatFitsStaysOnOneLineAndEndsAtTheRightEdge) {
    label.estring(std::string(30, 'a'));
    EXPECT_EQ(Pieces(), std::vector<std::string>{"word:" + std::string(30, 'a') + "@0,0"});
    // 30 letters of 18 make 540, which is below 550. The label is moved by the remaining 10 so
    // that the text ends at the right edge.
    EXPECT_EQ(label.wight(), 540);
    EXPECT_EQ(chat.Position().x, 10);
}

TEST_F(RichLabelTest, ALongRunIsCutWhereItFirstReachesTheLineEnd) {
    label.isme(false);
    label.estring(std::string(32, 'a'));
    // After 30 letters the line is at 540, and the 31st takes it to 558, past the end. That letter
    // still stays on the line and the next one starts 36 lower.
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"word:" + std::string(31, 'a') + "@0,0", "word:a@0,-36"}));
    EXPECT_EQ(label.wight(), 550);
    EXPECT_EQ(chat.Position().x, 0);
}

TEST_F(RichLabelTest, EmoticonCodesBecomeSpritesAndOthersStayText) {
    label.isme(false);
    label.estring("好::05::22\n");
    // The sprite starts at 24, after one wide character, and takes 36, which puts the rest at 60.
    // A code without a match stays as typed, and the line break is dropped.
    EXPECT_EQ(Pieces(), (std::vector<std::string>{"word:好@0,0", "sprite:05@24,0", "word:::22@60,0"}));
    EXPECT_EQ(label.displayStr, "好::05::22");
}

TEST_F(RichLabelTest, AnEquipmentNameLeadsUnderlinedInItsQualityColour) {
    label.isme(false);
    // The equipment properties go before estring, which uses them for the layout. The name is
    // taken out of the message and put in front, so only the other words remain in the second
    // piece.
    label.isEquipment(true);
    label.equipmentStr("铁剑");
    label.equipmentQuality(2);
    label.estring("谁要铁剑");
    const LabelWidget& name = chat.ChildAt(0).Get<LabelWidget>();
    EXPECT_EQ(name.Text(), "[u]铁剑[/u]");
    EXPECT_EQ(name.GetColor(), Color::Bytes(91, 166, 250));
    EXPECT_EQ(chat.ChildAt(1).Get<LabelWidget>().Text(), "谁要");
}

TEST_F(RichLabelTest, AScrollingMessageCrossesAndGoesOnceItHasLeft) {
    label.isme(false);
    label.estring("欢迎来到小镇");
    UIBulletScreenMono& bullet = chat.Add<UIBulletScreenMono>();
    // Set before the first frame, in which the speed is worked out.
    bullet.from = {400, 100};
    bullet.to = {-400, 100};
    Frame();
    EXPECT_GE(bullet.speed, 80);
    EXPECT_LT(bullet.speed, 90) << "a short message moves slowly";
    bullet.Init();
    Frame();
    EXPECT_LT(chat.Position().x, 400);
    EXPECT_EQ(chat.Position().y, 100);
    // At 80 to 90 a second it has gone at least 160, more than the 6 * 24 = 144 of its text, so
    // all of it is in view. The 800 from one end to the other take about 9 to 10 s.
    Seconds(2);
    EXPECT_TRUE(bullet.showAll);
    Seconds(10);
    EXPECT_FALSE(root.Find("chat"));
}

}  // namespace
}  // namespace foothill
