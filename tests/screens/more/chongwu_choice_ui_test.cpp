/*
 * Checks the pet chooser: which pets get a card, how the chosen card animates, and what confirming
 * adds to ChongwuIDList. The first test follows one choice replacing another up to adoption, and
 * the second rebuilds the screen with no pet left to choose. Cards are looked up by pet id, so a
 * missing node means that the pet is not on offer.
 */
#include "screens/more/chongwu_choice_ui.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "screens/more/more_screen_test.h"
#include "ui/framework/panel_manager.h"
#include "widgets/button.h"

namespace foothill {
namespace {

class ChongwuChoiceUITest : public MoreScreenTest {
protected:
    static Ref<Node> Card(int id) { return At("ChongwuChoiceUI", "info/Grid/" + std::to_string(id)); }
    // The panel must be open, because the node is used without a null check.
    static bool OkDisabled() { return At("ChongwuChoiceUI", "info/ok")->Get<Button>().IsDisabled(); }
    static bool Owned(int id) {
        const auto& owned = GameData::Instance().ChongwuIDList;
        return std::ranges::find(owned, id) != owned.end();
    }
};

TEST_F(ChongwuChoiceUITest, TheChosenPetPlaysItsFramesAndConfirmingAdoptsIt) {
    Script("stage ChongwuChoiceUI\n");
    EXPECT_FALSE(Card(1)) << "the cat is owned";
    ASSERT_TRUE(Card(2));
    ASSERT_TRUE(Card(4));
    EXPECT_TRUE(OkDisabled());
    Tap("ChongwuChoiceUI/info/Grid/2/2");
    EXPECT_FALSE(OkDisabled());
    EXPECT_EQ(ChongwuChoiceUI::Instance().seID, 2);
    EXPECT_EQ(ChongwuChoiceUI::Instance().seTrans->Parent(), Card(2));
    const std::string frame = Print("ChongwuChoiceUI/info/Grid/2");
    Script("frames 4\n");
    EXPECT_NE(Print("ChongwuChoiceUI/info/Grid/2"), frame) << "the dog moves";
    Tap("ChongwuChoiceUI/info/Grid/4/2");
    // The frame is read after Tap's ten frames, once the choice has moved to the other card, so
    // any later change would mean that the first pet still plays.
    const std::string left = Print("ChongwuChoiceUI/info/Grid/2");
    Script("frames 8\n");
    EXPECT_EQ(Print("ChongwuChoiceUI/info/Grid/2"), left) << "the dog keeps its last frame";
    EXPECT_EQ(ChongwuChoiceUI::Instance().seTrans->Parent(), Card(4));

    // One frame is enough for the adoption to be recorded; the closing is given fifteen more.
    Script("click ChongwuChoiceUI/info/ok\nframes 1\n");
    EXPECT_TRUE(Owned(4));
    EXPECT_FALSE(Owned(2));
    Script("frames 15\n");
    EXPECT_FALSE(IsOpen("ChongwuChoiceUI"));
    EXPECT_EQ(status, 0);
}

TEST_F(ChongwuChoiceUITest, WithEveryPetOwnedConfirmingOnlyLeaves) {
    Script("stage ChongwuChoiceUI\n");
    PanelManager::Instance().ClosePanel("ChongwuChoiceUI");
    Script("frames 12\n");
    // The ids go into the list between closing and creating, because the cards are made when the
    // panel is built.
    for (const int id : {2, 3, 4}) GameData::Instance().ChongwuIDList.push_back(id);
    PanelManager::Instance().CreatePanelBound("ChongwuChoiceUI", ChongwuChoiceUI::Instance());
    Script("frames 5\n");
    EXPECT_FALSE(Card(2));
    EXPECT_FALSE(OkDisabled());
    const size_t owned = GameData::Instance().ChongwuIDList.size();
    Tap("ChongwuChoiceUI/info/ok");
    EXPECT_FALSE(IsOpen("ChongwuChoiceUI"));
    EXPECT_EQ(GameData::Instance().ChongwuIDList.size(), owned);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
