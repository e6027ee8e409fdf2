#include "screens/town/farm_back_ui.h"

#include <gtest/gtest.h>

#include "core/global_function.h"
#include "town_screen_test.h"

namespace foothill {
namespace {

class FarmBackUITest : public TownScreenTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::FarmBackUI, &TownLogic<FarmBackUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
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
    FarmBackUI::Open(1200, 1);
    Frame(3);
    EXPECT_EQ(Text("FarmBackUI", "gold"), Function::GetNumShowStr(1200));
    Tap("FarmBackUI/Button");
    EXPECT_EQ(Gold(), before + 1200);
}

}  // namespace
}  // namespace foothill
