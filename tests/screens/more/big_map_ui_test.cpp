/*
 * Checks that opening the big map widens the camera to the overview size and that Close brings
 * back the size the player has saved. Close is called directly, because a tap on the panel's
 * button leaves it open.
 */
#include "screens/more/big_map_ui.h"

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "engine/platform/prefs.h"
#include "screens/more/more_screen_test.h"
#include "units/game_camera.h"

namespace foothill {
namespace {

class BigMapUITest : public MoreScreenTest {};

TEST_F(BigMapUITest, OpeningWidensTheCameraAndClosingGivesThePlayersSizeBack) {
    GameData::LogicType = EGameLogicType::farm;
    Script("stage BigMapUI\n");
    ASSERT_TRUE(GameCamera::Instance);
    EXPECT_TRUE(IsOpen("BigMapUI"));
    EXPECT_FLOAT_EQ(GameCamera::Instance->size, BigMapUI::kOverviewSize);

    // Saving a new size while the map is open shows that closing reads the preference and does not
    // restore the size from before.
    Prefs::SetFloat("csize", 0.25F);
    BigMapUI::Instance().Close(*At("BigMapUI", "AB/Button"));
    Script("frames 20\n");
    EXPECT_FALSE(IsOpen("BigMapUI"));
    EXPECT_FLOAT_EQ(GameCamera::Instance->size, 0.25F * GameCamera::kTownSizeScale + GameCamera::kNormalSizeBase);
}

TEST_F(BigMapUITest, NothingOnTheScreenClosesIt) {
    Script("stage BigMapUI\n");
    Tap("BigMapUI/AB/Button");
    EXPECT_TRUE(IsOpen("BigMapUI"));
    EXPECT_FLOAT_EQ(GameCamera::Instance->size, BigMapUI::kOverviewSize);
}

}  // namespace
}  // namespace foothill
