// The equipment list on its real layout: each row shows its piece's level where the list writes it, so a row laid
// out otherwise would show a stale level.
#include <string>

#include <gtest/gtest.h>

#include "data/player/equip_data.h"
#include "data/player/game_data.h"
#include "drive/inspect.h"
#include "screens/hero/equip_info_ui.h"
#include "support/play_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class EquipmentListTest : public PlayTest {};

TEST_F(EquipmentListTest, EachRowShowsTheLevelThatTheListWritesIntoIt) {
    Script("stage SeEquipUI\n");
    ASSERT_EQ(status, 0);
    const Ref<Node> grid = FindByPanelPath("SeEquipUI/info/ScrollView/Grid");
    ASSERT_TRUE(grid);
    int rows = 0;
    for (const Ref<Node>& row : grid->LivingChildren()) {
        const int uid = std::stoi(row->Name());
        const auto roll = GameData::Instance().GetEquipData(uid);
        ASSERT_TRUE(roll) << row->Name();
        const Ref<Node> label = row->Find("Label");
        ASSERT_TRUE(label) << row->Name();
        EXPECT_EQ(label->Get<LabelWidget>().Text(), "lv." + std::to_string(roll->Level)) << row->Name();
        SeEquipUI::Instance().UpdateLevel(uid, roll->Level + 10);
        EXPECT_EQ(label->Get<LabelWidget>().Text(), "lv." + std::to_string(roll->Level + 10)) << row->Name();
        ++rows;
    }
    EXPECT_GE(rows, 3);
}

}  // namespace
}  // namespace foothill
