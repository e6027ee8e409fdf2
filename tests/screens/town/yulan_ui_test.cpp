#include "screens/town/yulan_ui.h"

#include <gtest/gtest.h>

#include "town_screen_test.h"

namespace foothill {
namespace {

class YulanUITest : public TownScreenTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::MainUI, &TownLogic<MainUI>},
        UILogicEntry{EUILogicType::TopMenuUI, &TownLogic<TopMenuUI>},
        UILogicEntry{EUILogicType::YulanUI, &TownLogic<YulanUI>},
    };
    YulanUITest() { UILogicManager::SetEntries(kEntries); }
};

TEST_F(YulanUITest, TheTownStandsStillWhileFreeLookHidesTheHudAndGoesOnAfterwards) {
    OpenTown();
    YulanUI::Open();
    Frame(3);
    ASSERT_TRUE(Panel("YulanUI"));
    EXPECT_FALSE(Panel("MainUI")->IsActive());
    EXPECT_TRUE(Panel("TopMenuUI")->IsActive());
    const int ticks = town.ticks;
    Frame(10);
    EXPECT_EQ(town.ticks, ticks);
    Tap("YulanUI/B/info/Button");
    Frame(3);
    EXPECT_FALSE(Panel("YulanUI"));
    EXPECT_TRUE(Panel("MainUI")->IsActive());
    Frame(2);
    EXPECT_GT(town.ticks, ticks);
}

}  // namespace
}  // namespace foothill
