/*
 * Fills a few production counters, opens the statistics list and checks its row count, some
 * captions and numbers, and that a tap outside the list closes it.
 */
#include "screens/town/tongji_ui.h"

#include <gtest/gtest.h>

#include "core/global_function.h"
#include "town_screen_test.h"

namespace foothill {
namespace {

class TongjiUITest : public TownScreenTest {
protected:
    static constexpr std::array kEntries = {
        UILogicEntry{EUILogicType::TongjiUI, &TownLogic<TongjiUI>},
    };
    // The base constructor has already set its own table, so this later call puts the statistics
    // screen in place for the test.
    TongjiUITest() { UILogicManager::SetEntries(kEntries); }
};

TEST_F(TongjiUITest, NineteenCountersAreListedInOrderAndATapBesideThemCloses) {
    // A row's position is not the id counted: id 21 appears in row 16, and row 15 stays at 0
    // although id 15 was counted once.
    for (int i = 0; i < 12345; ++i) FarmData::Instance().AddCreateItemNum(21);
    FarmData::Instance().AddCreateItemNum(14);
    FarmData::Instance().AddCreateItemNum(15);
    TongjiUI::Open();
    Frame(3);
    ASSERT_TRUE(Panel("TongjiUI"));
    Node& grid = Panel("TongjiUI")->Child("info/SV/Grid");
    ASSERT_EQ(grid.ChildCount(), 19);
    EXPECT_EQ(grid.ChildAt(14).Get<LabelWidget>("tip").Text(), "项链制作数量：");
    EXPECT_EQ(grid.ChildAt(14).Get<LabelWidget>("num").Text(), "1");
    EXPECT_EQ(grid.ChildAt(16).Get<LabelWidget>("tip").Text(), "旅馆服务人数：");
    EXPECT_EQ(grid.ChildAt(16).Get<LabelWidget>("num").Text(), Function::GetNumShowStr(12345));
    EXPECT_EQ(grid.ChildAt(15).Get<LabelWidget>("num").Text(), "0");
    Tap(Panel("TongjiUI")->Child("bg"), Vec2(-300, -620));
    Seconds(0.5f);
    EXPECT_FALSE(Panel("TongjiUI"));
}

}  // namespace
}  // namespace foothill
