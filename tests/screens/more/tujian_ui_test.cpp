/*
 * Opens the book through its logic object and checks that taps leave it open until CloseUI is
 * called.
 */
#include "screens/more/tujian_ui.h"

#include <gtest/gtest.h>

#include "screens/more/more_screen_test.h"
#include "ui/framework/ui_logic_manager.h"

namespace foothill {
namespace {

using TujianUITest = MoreScreenTest;

TEST_F(TujianUITest, TheBookOpensThroughTheRegistryAnswersNoTapAndClosesOnlyFromTheCode) {
    Script("frames 5\n");
    // Compares addresses: the registry must hand out the same object that the test goes on to open
    // and close.
    EXPECT_EQ(UILogicManager::GetUILogic("TujianUI"), &TujianUI::Instance());
    TujianUI::Instance().Open();
    Script("frames 10\n");
    ASSERT_TRUE(IsOpen("TujianUI"));
    EXPECT_EQ(TujianUI::Instance().UIName, "TujianUI");
    Script("tap 375 667\nframes 10\ntap 700 100\nframes 10\n");
    EXPECT_TRUE(IsOpen("TujianUI"));
    TujianUI::Instance().CloseUI();
    Script("frames 15\n");
    EXPECT_FALSE(IsOpen("TujianUI"));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
