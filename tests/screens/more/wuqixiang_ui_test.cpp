/*
 * Checks the gear that the weapon chest rolls and the way its values are shown. The stage puts the
 * item into the bag and leaves its uid in WuqixiangUI, through which the test finds the bag entry
 * and the roll and compares them with the labels. The second test covers the number format and the
 * tints without staging the panel.
 */
#include "screens/more/wuqixiang_ui.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "data/player/item_data.h"
#include "screens/more/more_screen_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

using WuqixiangUITest = MoreScreenTest;

TEST_F(WuqixiangUITest, TheChestGivesTopQualityGearAtOnceAndOpensOnIt) {
    Script("stage WuqixiangUI\n");
    const WuqixiangUI& chest = WuqixiangUI::Instance();
    const auto entry = GameData::Instance().GetItemData(chest.uid);
    ASSERT_TRUE(entry) << "in the bag before the chest opens";
    EXPECT_TRUE(entry->IsEquipment());
    const EquipData& roll = *GameData::Instance().GetEquipData(chest.uid);
    EXPECT_EQ(roll.Quality, 5);
    EXPECT_GE(roll.SkillID, 201);
    EXPECT_LE(roll.SkillID, 223);
    // Values are stored in tenths, so at least one of them must lie between 7 and 8.
    EXPECT_TRUE(std::ranges::any_of(roll.RanValue, [](int v) { return v >= 70 && v <= 80; }));
    // The labels are already filled while their parent is hidden, so they can be read before the
    // chest has played.
    for (int i = 0; i < 3; ++i) {
        const auto& label = At("WuqixiangUI", "info/ranatt/Grid/" + std::to_string(i))->Get<LabelWidget>();
        EXPECT_EQ(label.GetColor(), chest.Tint(roll.RanValue[static_cast<size_t>(i)]));
        EXPECT_NE(label.Text().find(WuqixiangUI::Tenths(roll.RanValue[static_cast<size_t>(i)])), std::string::npos);
    }
    EXPECT_FALSE(At("WuqixiangUI", "info")->IsActive()) << "the chest shows first";
    Script("frames 60\n");
    EXPECT_TRUE(At("WuqixiangUI", "info")->IsActive());
    EXPECT_FALSE(At("WuqixiangUI", "info2/box/sp")->IsActive());
    Tap("WuqixiangUI/info/ok");
    EXPECT_FALSE(IsOpen("WuqixiangUI"));
    // Closing the panel must leave the gear in the bag.
    EXPECT_TRUE(GameData::Instance().GetItemData(chest.uid));
    EXPECT_EQ(status, 0);
}

TEST(WuqixiangRulesTest, ValuesAreTenthsAndTheirTintRisesWithThem) {
    // A whole number loses its decimal part, so 80 gives 8 and not 8.0, and a value below ten
    // keeps its leading zero.
    for (const auto& [value, text] : {std::pair{73, "7.3"}, {80, "8"}, {75, "7.5"}, {5, "0.5"}}) {
        EXPECT_EQ(WuqixiangUI::Tenths(value), text);
    }
    const WuqixiangUI& chest = WuqixiangUI::Instance();
    // 69 and 70 sit on either side of a step: the first is still blue, the second already takes
    // the next tint.
    EXPECT_EQ(chest.Tint(39), colors::kGreen);
    EXPECT_EQ(chest.Tint(69), chest.blue);
    EXPECT_EQ(chest.Tint(70), chest.zise);
}

}  // namespace
}  // namespace foothill
