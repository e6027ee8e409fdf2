/*
 * Checks the message box from request to answer, with real taps on its buttons. A request is
 * followed by a frame before the panel is looked at, and after a tap a further frame lets the
 * closed box disappear. The callbacks made by Noting write who was answered, and how, into one
 * list, so a missing, doubled or misdirected answer shows up there.
 */
#include "ui/framework/message_box_ui.h"

#include <gtest/gtest.h>

#include "framework_registry.h"
#include "framework_test.h"
#include "widgets/button.h"
#include "widgets/event_listener.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"

namespace foothill {
namespace {

class MessageBoxUITest : public FrameworkTest {
protected:
    MessageBoxUITest() {
        UseFrameworkRegistry();
        // The buttons take their captions from the language table, so it must be loaded before a
        // box is opened.
        LoadTexts();
    }

    Ref<Node> Box() const { return Panel("MessageBoxUI"); }
    std::string Text(std::string_view path) const { return Box()->Get<LabelWidget>(path).Text(); }
    bool Shown(std::string_view path) const { return Box()->Child(path).IsActive(); }

    MessageBoxUI& box = MessageBoxUI::Instance();
    std::vector<std::string> answers;
    MessageBoxUI::ActionBoolBack Noting(std::string who) {
        // The name is copied into the callback, which runs after Noting has returned. The list is
        // reached through the fixture, which outlives the tap.
        return [this, who](bool yes) { answers.push_back(who + (yes ? ":yes" : ":no")); };
    }
};

TEST_F(MessageBoxUITest, AConfirmBoxAnswersOnceByTapAndCloses) {
    box.OpenMassageConfim("要花 500 金币买下这块地吗？", Noting("land"));
    Frame();
    ASSERT_TRUE(Box());
    EXPECT_EQ(Text("infoLabel"), "要花 500 金币买下这块地吗？");
    EXPECT_FALSE(Shown("ButtonOK"));
    EXPECT_TRUE(Shown("ButtonConfim"));
    EXPECT_TRUE(Shown("ButtonCancle"));
    EXPECT_EQ(Text("ButtonConfim/Button/Label"), Language::GetLanguage(Language::queren));
    EXPECT_EQ(Text("ButtonCancle/Button/Label"), Language::GetLanguage(Language::Cancle));
    Tap("MessageBoxUI/ButtonConfim/Button");
    Frame();
    EXPECT_EQ(answers, std::vector<std::string>{"land:yes"});
    EXPECT_FALSE(Box());

    // A number in place of a text is looked up in the language table.
    box.OpenMassageConfim(1035, Noting("again"));
    Frame();
    EXPECT_EQ(Text("infoLabel"), Language::GetLanguage(1035));
    Tap("MessageBoxUI/ButtonCancle/Button");
    Frame();
    // The list still holds a single answer for the land, so the second box did not call the first
    // callback again.
    EXPECT_EQ(answers, (std::vector<std::string>{"land:yes", "again:no"}));
}

TEST_F(MessageBoxUITest, ATipBoxWithoutACallbackOnlyCloses) {
    box.OpenMassageTip("仓库满了", nullptr);
    Frame();
    EXPECT_TRUE(Shown("ButtonOK"));
    EXPECT_FALSE(Shown("ButtonConfim"));
    Tap("MessageBoxUI/ButtonOK/Button");
    Frame();
    EXPECT_FALSE(Box());
}

TEST_F(MessageBoxUITest, TheBoxTakesEveryTapMeantForWhatLiesBehindIt) {
    box.OpenMassageTip("仓库满了", nullptr);
    Frame();
    Node& behind = Node::Create("Behind", ui_parent);
    // The qualified name is needed because the fixture has a method called Panel. Depth 1000 puts
    // the button's panel high up, and the open box must still win the tap.
    behind.Add<foothill::Panel>().SetDepth(1000);
    Node& button = Node::Create("button", behind);
    button.Add<Button>().size = Vec2(200);
    int clicks = 0;
    EventListener::Get(button).on_click = [&](Node&) { ++clicks; };
    Tap(button);
    EXPECT_EQ(clicks, 0);
    Tap("MessageBoxUI/ButtonOK/Button");
    Frame();
    Seconds(0.3f);
    // The same tap on the same button counts once the box is gone, which proves that the box alone
    // had kept it away.
    Tap(button);
    EXPECT_EQ(clicks, 1);
}

// An answer must belong to the question on the screen.
TEST_F(MessageBoxUITest, ARequestWhileTheBoxIsOpenShowsItsOwnQuestion) {
    box.OpenMassageTip("第一个问题", nullptr);
    Frame();
    box.OpenMassageConfim("要拆掉这棵树吗？", Noting("tree"));
    Frame();
    EXPECT_EQ(Text("infoLabel"), "要拆掉这棵树吗？");
    EXPECT_FALSE(Shown("ButtonOK"));
    EXPECT_TRUE(Shown("ButtonConfim"));
    // The second request took over the open panel, and no second one was made beside it.
    EXPECT_EQ(ui_parent->LivingChildren().size(), 1u);
    Tap("MessageBoxUI/ButtonConfim/Button");
    EXPECT_EQ(answers, std::vector<std::string>{"tree:yes"});
}

TEST_F(MessageBoxUITest, ABoxAskedForFromAnAnswerGoesWithTheOldOne) {
    // The request comes from inside the answer, while the old box is still closing. Both go
    // together: no panel is left and the open list is empty, so the second question never stays on
    // the screen.
    box.OpenMassageConfim("先问一次", [&](bool) { box.OpenMassageTip("再问一次", nullptr); });
    Frame();
    Tap("MessageBoxUI/ButtonConfim/Button");
    Frame(2);
    EXPECT_FALSE(Box());
    EXPECT_EQ(Panels().OpenList().size(), 0u);
}

}  // namespace
}  // namespace foothill
