/*
 * Plays the reveal panel frame by frame and checks which kind joins the player's revealed list,
 * which picture is shown and when the close button appears. The list lives in the shared game data
 * and decides what Open reveals, so each test fills or clears it first.
 */
#include "screens/hero/new_life_ui.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "drive/screen_stage.h"
#include "screens/more/more_screen_test.h"

namespace foothill {
namespace {

using testing::AnyOf;
using testing::ElementsAre;

class NewLifeUITest : public MoreScreenTest {
protected:
    NewLifeUITest() {
        driver.ForgoStart();
        SetUpScreens(driver);
        GameData::Instance().Init();
    }
    static List<int>& Revealed() { return GameData::Instance().NewLifeIDList; }
    bool TipShown() {
        const Ref<Node> tip = At("NewLifeUI", "info/tip");
        return tip && tip->IsActiveInTree();
    }
    // A kind's picture number is its position among the candidates. An id that is not there gives
    // the table's size, one past the last picture.
    static int PictureOf(int id) {
        const auto& ids = NewLifeUI::kCandidates;
        return static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
    }
};

TEST_F(NewLifeUITest, TheFirstRevealIsTheSlimeAndTheCloseButtonWaitsThreeSeconds) {
    Revealed().clear();
    NewLifeUI::Instance().Open();
    // At 30 frames a second, 70 frames are 2.33 s and 80 are 2.67 s, either side of the reveal at
    // 2.5 s. The button is due at 3 s, or frame 90, so it shows by frame 100.
    Script("frames 70\n");
    EXPECT_TRUE(Revealed().empty()) << "nothing is revealed before 2.5 s";
    EXPECT_FALSE(TipShown());
    Script("frames 10\n");
    EXPECT_THAT(Revealed(), ElementsAre(40));
    EXPECT_EQ(Print("NewLifeUI/info/model"), "new_0\n");
    EXPECT_FALSE(TipShown()) << "the close button follows half a second later";
    Script("frames 20\n");
    EXPECT_TRUE(TipShown());
    EXPECT_EQ(Print("NewLifeUI/info/tip/name"), "史莱姆\n");
    Tap("NewLifeUI/info/tip/Button");
    EXPECT_FALSE(IsOpen("NewLifeUI"));
}

TEST_F(NewLifeUITest, ALaterRevealPicksAKindNotYetRevealedWithItsOwnPicture) {
    Revealed() = {40, 24};
    NewLifeUI::Instance().Open();
    Script("frames 100\n");
    ASSERT_EQ(Revealed().size(), 3U);
    const int id = Revealed().back();
    // These are the eight kinds less 40 and 24. Any of the six will do, so the expected picture is
    // worked out from the id that came.
    EXPECT_THAT(id, AnyOf(41, 23, 42, 26, 25, 22));
    EXPECT_EQ(Print("NewLifeUI/info/model"), "new_" + std::to_string(PictureOf(id)) + "\n");
}

// With every kind revealed the last one is shown again, and the panel still lets the player go.
TEST_F(NewLifeUITest, WithEveryKindRevealedNothingIsAddedAndThePanelStillCloses) {
    Revealed() = {40, 41, 24, 23, 42, 26, 25, 22};
    NewLifeUI::Instance().Open();
    Script("frames 100\n");
    EXPECT_EQ(Revealed().size(), 8U);
    EXPECT_EQ(Print("NewLifeUI/info/model"), "new_7\n");
    EXPECT_TRUE(TipShown());
    Tap("NewLifeUI/info/tip/Button");
    EXPECT_FALSE(IsOpen("NewLifeUI"));
}

}  // namespace
}  // namespace foothill
