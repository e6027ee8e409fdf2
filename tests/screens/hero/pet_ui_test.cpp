/*
 * Covers the panel that releases a pet and the pet detail opened from the team screen. The release
 * rows are compared with the rewards computed by the panel's own pet data, and the detail's click
 * handlers are called directly with no pet and then with a bare one.
 */
#include "screens/hero/pet_ui.h"

#include <gtest/gtest.h>

#include "data/player/pet_data.h"
#include "screens/battle/team_ui.h"
#include "screens/more/more_screen_test.h"
#include "widgets/label_widget.h"

namespace foothill {
namespace {

class PetUITest : public MoreScreenTest {};

TEST_F(PetUITest, TheReleaseListsWhatThePetLeavesAndConfirmingReleasesNothing) {
    Script("stage UnPetUI\n");
    const auto rewards = UnPetUI::Instance().pdata->GetUnPetReward(false);
    ASSERT_EQ(rewards.size(), 2u);
    for (const RewardData& reward : rewards) {
        // Each row is named after its reward's item id, so it is found by id and not by its place
        // in the grid.
        const Ref<Node> row = At("UnPetUI", "info/Grid/" + std::to_string(reward.id));
        ASSERT_TRUE(row) << reward.id;
        EXPECT_EQ(row->Get<LabelWidget>("num").Text(), "x" + std::to_string(reward.num));
    }
    Tap("UnPetUI/info/ok");
    EXPECT_TRUE(IsOpen("UnPetUI"));
    Tap("UnPetUI/info/Grid/" + std::to_string(rewards[0].id));
    EXPECT_TRUE(IsOpen("ItemInfoUI"));
    Script("stage UnPetUI\n");
    Tap("UnPetUI/info/can");
    Script("frames 20\n");
    EXPECT_FALSE(IsOpen("UnPetUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(PetUITest, TheTeamScreenOpensTheDetailWhoseUnfilledPetAnswersNoTap) {
    Script("stage PetUI\n");
    TeamUI::openPetInfo(7, TeamUI::kViewFromTeam);
    Script("frames 20\n");
    EXPECT_TRUE(IsOpen("PetInfoUI"));
    EXPECT_EQ(PetInfoUI::Instance().UID, 7);
    EXPECT_EQ(PetInfoUI::Instance().type, TeamUI::kViewFromTeam);

    PetInfoUI& detail = PetInfoUI::Instance();
    Node& first = *At("PetInfoUI", "info/skills");
    // The handlers take the clicked node, so a node of the panel is renamed to play the row of
    // skill 0.
    first.SetName("0");
    detail.petData = nullptr;
    detail.SkillItemClick(first);
    detail.EquipItemClick(first);
    detail.petData = std::make_shared<PetData>(1, 7);
    detail.SkillItemClick(first);
    Script("frames 5\n");
    EXPECT_FALSE(IsOpen("SkillInfoUI")) << "the pet has no skill 0";
    // The panel is a singleton, so the pet made here is taken off it before the test ends.
    detail.petData = nullptr;
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
