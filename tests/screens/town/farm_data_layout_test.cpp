/*
 * Checks that FarmDataUI opens from the HUD with its notice showing and closes again, and that the
 * notice is gone once the panel is created with a logic bound.
 */
#include <gtest/gtest.h>

#include "town_screen_test.h"

namespace foothill {
namespace {

// Adds nothing to UILogic, so the second test shows that merely binding a logic removes the
// notice.
class BareLogic final : public UILogic<BareLogic> {};

using FarmDataLayoutTest = TownScreenTest;

TEST_F(FarmDataLayoutTest, TheBookOpensFromTheHudShowsItIsNotOpenYetAndCloses) {
    OpenTown();
    Tap("MainUI/BR/Grid/tujian");
    Frame(3);
    ASSERT_TRUE(Panel("FarmDataUI"));
    EXPECT_TRUE(Shown("FarmDataUI", "info/closed"));
    EXPECT_EQ(Text("FarmDataUI", "info/closed/Label"), "暂未开放");
    Tap("FarmDataUI/AB/Button");
    Seconds(0.5f);
    EXPECT_FALSE(Panel("FarmDataUI"));
    EXPECT_TRUE(Shown("MainUI", "BR"));
}

TEST_F(FarmDataLayoutTest, TheNoticeGoesOnceALogicIsBound) {
    PanelManager::Instance().CreatePanelBound("FarmDataUI", BareLogic::Instance());
    Frame(3);
    ASSERT_TRUE(Panel("FarmDataUI"));
    EXPECT_FALSE(Shown("FarmDataUI", "info/closed"));
}

}  // namespace
}  // namespace foothill
