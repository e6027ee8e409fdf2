/*
 * Opens two panels with the stage script and checks what taps do to them: the developer panel must
 * fold and unfold, and the achievements must close with or without writing the save file. The
 * panels and GameData are reached through their instances, so a test can set or read state there
 * between taps.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"
#include "screens/system/cheng_jiu_ui.h"
#include "screens/system/gm_ui.h"

namespace foothill {
namespace {

class GmAndAchievementsTest : public MoreScreenTest {
protected:
    // The folding part of the developer panel, which lives on the tips layer.
    static bool Unfolded() { return GMUI::Instance().transform->Find("UI")->IsActive(); }
};

TEST_F(GmAndAchievementsTest, TheGmPanelUnfoldsAndFoldsAndItsItemButtonDoesNothing) {
    Script("stage GMUI\n");
    EXPECT_TRUE(Unfolded());
    Tap("GMUI/UI/item/Button");
    EXPECT_TRUE(Unfolded());
    Tap("GMUI/UI/closebtn");
    EXPECT_FALSE(Unfolded());
    Tap("GMUI/BtnOpenGM");
    EXPECT_TRUE(Unfolded());
    EXPECT_EQ(status, 0);
}

TEST_F(GmAndAchievementsTest, TheAchievementsCloseAndSaveOnlyWhenAsked) {
    Script("stage ChengJiuUI\n");
    EXPECT_FALSE(ChengJiuUI::Instance().bRedPoint());
    const std::filesystem::path save = GameData::Instance().SavePath();
    // With the old file gone, a file found after the tap can only have been written since.
    std::filesystem::remove(save);
    Tap("ChengJiuUI/B/info/Sprite2/Button");
    EXPECT_FALSE(IsOpen("ChengJiuUI"));
    EXPECT_FALSE(std::filesystem::exists(save));

    Script("stage ChengJiuUI\n");
    ChengJiuUI::Instance().bsave = true;
    GameData::Instance().bsave = true;
    Tap("ChengJiuUI/B/info/Sprite2/Button");
    // The flag is put back before the checks, so a failed check cannot leave it set on the shared
    // instance.
    ChengJiuUI::Instance().bsave = false;
    EXPECT_FALSE(IsOpen("ChengJiuUI"));
    EXPECT_TRUE(std::filesystem::exists(save));
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
