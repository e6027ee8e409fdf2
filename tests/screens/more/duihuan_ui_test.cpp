/*
 * Enters codes on the redeem screen and checks how it answers, then checks the form of the
 * accepted codes themselves. A wrong code brings a toast, while an empty or accepted one is met
 * with silence, and the screen stays open in each case.
 */
#include "screens/more/duihuan_ui.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "screens/more/more_screen_test.h"
#include "screens/more/redeem_codes.h"
#include "widgets/input_field.h"

namespace foothill {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DuihuanUITest : public MoreScreenTest {
protected:
    void Confirm(const std::string& code) {
        At("DuihuanUI", "info/Input")->Get<InputField>().SetValue(code);
        Tap("DuihuanUI/info/ButtonOK/Button");
    }
};

TEST_F(DuihuanUITest, OnlyAWrongCodeIsAnsweredAndNothingClosesTheScreenButTheBackground) {
    Script("stage DuihuanUI\n");
    const std::string accepted(RedeemCodes::Accepted()[1]);
    std::string lower = accepted;
    // Shifts each letter by the distance between the two cases, so 'B' becomes 'b'. This holds
    // only for A to Z, which RedeemCodesTest checks for each accepted code.
    for (char& letter : lower) letter = static_cast<char>(letter - 'A' + 'a');

    // The silent inputs go first, so that a toast from the wrong code cannot be on screen when
    // none is expected.
    for (const std::string& silent : {std::string(), accepted}) {
        Confirm(silent);
        EXPECT_THAT(Toasts(), IsEmpty()) << silent;
        EXPECT_TRUE(IsOpen("DuihuanUI")) << silent;
    }
    Confirm(lower);
    EXPECT_THAT(Toasts(), ElementsAre("兑换码错误"));
    EXPECT_TRUE(IsOpen("DuihuanUI"));

    Script("tap 375 60\nframes 2\n");
    EXPECT_TRUE(IsOpen("DuihuanUI")) << "the card shrinks first";
    Script("frames 10\n");
    EXPECT_FALSE(IsOpen("DuihuanUI"));
    EXPECT_EQ(status, 0);
}

TEST(RedeemCodesTest, TheBuildsCodesAreThreeDistinctWordsOfSevenCapitals) {
    const auto& codes = RedeemCodes::Accepted();
    for (const std::string_view code : codes) {
        EXPECT_EQ(code.size(), 7u) << code;
        for (const char letter : code) EXPECT_TRUE(letter >= 'A' && letter <= 'Z') << code;
    }
    EXPECT_NE(codes[0], codes[1]);
    EXPECT_NE(codes[1], codes[2]);
    EXPECT_NE(codes[0], codes[2]);
}

}  // namespace
}  // namespace foothill
