/*
 * Puts offers of gold to the player and checks what the pop-up shows and what its button pays. The
 * plain edition uses FarmBackUI, and the diamond edition, switched on by a static flag, uses
 * FarmBackUI2 with a button that triples the amount before it is paid.
 */
#include "screens/town/farm_back_ui.h"

#include <gtest/gtest.h>

#include "core/global_function.h"
#include "town_screen_test.h"
#include "ui/framework/pop_word_ui.h"

namespace foothill {
namespace {

class FarmBackUITest : public TownScreenTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::FarmBackUI, &TownLogic<FarmBackUI>},
        UILogicEntry{EUILogicType::PopWordUI, &TownLogic<PopWordUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::FarmBackUI2, &TownLogic<FarmBackUI2>},
    };
    FarmBackUITest() { UILogicManager::SetEntries(kEntries); }
};

TEST_F(FarmBackUITest, TheOfferIsPaidOnceByItsButton) {
    OpenTown();
    const int before = Gold();
    FarmBackUI::Open(150, 0);
    Frame(3);
    ASSERT_TRUE(Panel("FarmBackUI"));
    EXPECT_EQ(Text("FarmBackUI", "gold"), "150");
    EXPECT_FALSE(Shown("FarmBackUI", "Button2"));
    EXPECT_EQ(Text("FarmBackUI", "Button/Label"), Language::GetLanguage(1133));
    Tap("FarmBackUI/Button");
    Seconds(0.5f);
    EXPECT_EQ(Gold(), before + 150);
    EXPECT_FALSE(Panel("FarmBackUI"));
}

// A second offer replaces the first, and the pop-up must show what it will pay.
TEST_F(FarmBackUITest, ASecondOfferWhileThePopUpShowsRefreshesTheAmount) {
    OpenTown();
    const int before = Gold();
    FarmBackUI::Open(150, 0);
    Frame(3);
    // Adding the offers up instead would pay 150 + 1200 = 1350.
    FarmBackUI::Open(1200, 1);
    Frame(3);
    EXPECT_EQ(Text("FarmBackUI", "gold"), Function::GetNumShowStr(1200));
    Tap("FarmBackUI/Button");
    EXPECT_EQ(Gold(), before + 1200);
}

// The diamond edition only: its pop-up offers to triple for five diamonds, and either offer takes both away.
TEST_F(FarmBackUITest, TheDiamondEditionTriplesForFiveDiamondsAndRefusesFour) {
    OpenTown();
    PopWordUI::Instance().Open();
    GameData::bPjGame = true;
    GameData& game = GameData::Instance();
    // Emptied first, so that 4 is the exact count: one short of the price. The refused tap must
    // leave it, and the offer, as they were.
    game.UseDiamond(game.GetDiamond());
    game.AddDiamond(4);
    const int before = Gold();
    FarmBackUI::Open(1200, 0);
    Frame(3);
    ASSERT_TRUE(Panel("FarmBackUI2"));
    EXPECT_FALSE(Panel("FarmBackUI"));
    Tap("FarmBackUI2/Button3");
    EXPECT_EQ(game.GetDiamond(), 4);
    EXPECT_TRUE(Shown("FarmBackUI2", "Button2"));
    // 4 + 1 = 5 meets the price exactly and leaves 0; the amount becomes 3 * 1200 = 3600, and the
    // plain button then pays it.
    game.AddDiamond(1);
    Seconds(0.5f);
    Tap("FarmBackUI2/Button3");
    EXPECT_EQ(game.GetDiamond(), 0);
    EXPECT_FALSE(Shown("FarmBackUI2", "Button2"));
    EXPECT_FALSE(Shown("FarmBackUI2", "Button3"));
    EXPECT_EQ(Text("FarmBackUI2", "gold"), Function::GetNumShowStr(3600));
    Tap("FarmBackUI2/Button");
    EXPECT_EQ(Gold(), before + 3600);
    // The flag is static, so left on it would send later tests to the other pop-up.
    GameData::bPjGame = false;
}

}  // namespace
}  // namespace foothill
