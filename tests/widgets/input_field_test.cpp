/*
 * Types into a field through posted platform events, which are handled as the next frames run, and
 * checks its value, label and focus.
 */
#include "widgets/input_field.h"

#include "widget_test.h"

namespace foothill {
namespace {

using InputFieldTest = WidgetTest;

TEST_F(InputFieldTest, ATapGivesItTheKeysAndEnterSubmits) {
    Node& node = BuildUI(R"(<node><Label text="" size="300 40" overflow="shrink"/><Touch/>
        <InputField maxLength="4" hint="名字"/></node>)");
    auto& field = node.Get<InputField>();
    auto& label = node.Get<LabelWidget>();
    int submits = 0;
    field.on_submit = [&] { ++submits; };
    Frames();
    EXPECT_EQ(label.Text(), "名字");

    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    // The limit counts characters, not bytes: these four fill the field, so "cd" finds no room and
    // the backspace takes the b.
    platform.Post({.kind = Kind::kText, .text = "小镇ab"});
    Frames();
    platform.Post({.kind = Kind::kText, .text = "cd\x01"});
    platform.Post({.kind = Kind::kBackspace});
    Frames();
    // Four characters at most; backspace takes a whole character.
    EXPECT_EQ(field.Value(), "小镇a");
    platform.Post({.kind = Kind::kEnter});
    Frames();
    EXPECT_FALSE(field.IsFocused());
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(label.Text(), "小镇a");

    platform.Pass(1);
    Tap({0, 0});
    EXPECT_TRUE(field.IsFocused());
    // The label reaches 150 to each side and 20 up and down, so this tap misses it.
    Tap({300, 300});
    EXPECT_FALSE(field.IsFocused());
}

}  // namespace
}  // namespace foothill
