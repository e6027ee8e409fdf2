/*
 * Follows an expedition from the stage board through publishing, recruiting and departure to
 * collecting the result, with cancelling as the other way out. The tests tap the board and the
 * notice and compare the shared expedition record with the open panels. They also write to that
 * record directly, to fix the volunteers' answers or to let the travel time pass at once.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/data_manager.h"
#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "data/tables/hero_records.h"
#include "engine/scene/scene.h"
#include "screens/hero/fuben_info_ui.h"
#include "screens/hero/fuben_ui.h"
#include "support/play_test.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

class ExpeditionTest : public PlayTest {
protected:
    FubenData& expedition = FubenData::Instance();
    GameData& game = GameData::Instance();

    // Runs frames after the click, so the panels have reacted before the next check.
    void Tap(const std::string& path) { Script("click " + path + "\nframes 12\n"); }
    std::string Panels() { return Script("panels\n"); }
    // The notice of stage 3, recruiting, with three volunteers of whom `accepted` said yes.
    void Recruiting(int accepted) {
        Script("stage FubenInfoUI\n");
        // Overwrites the answers the stage came with: Recruiting(2) leaves slots 0 and 1 accepted
        // and slot 2 not.
        for (int i = 0; i < FubenData::kTeamSize; ++i) {
            expedition.HeroState[i] = i < accepted ? FubenData::kAccepted : FubenData::kNotAccepted;
        }
    }
    // Counts the portraits directly under one slot, so a leftover from an earlier redraw shows up
    // as 2.
    int Portraits(int slot) {
        int count = 0;
        for (const Ref<Node>& child :
             FubenInfoUI::Instance().transform->Child("info/team/" + std::to_string(slot)).LivingChildren()) {
            if (child->Name() == "hero") ++count;
        }
        return count;
    }
};

// The background sprite tells the states apart: bg22 for stages that can be opened, up to the next
// one, and bg2 for those still closed.
TEST_F(ExpeditionTest, TheBoardOpensOnlyTheNextStageAndProposesABountyForIt) {
    Script("stage FubenUI\n");
    EXPECT_EQ(Script("print FubenUI/info/ScrollView/Grid/2\n"), "bg22\n");
    EXPECT_EQ(Script("print FubenUI/info/ScrollView/Grid/3\n"), "bg22\n");
    EXPECT_EQ(Script("print FubenUI/info/ScrollView/Grid/4\n"), "bg2\n");
    EXPECT_EQ(Script("print FubenUI/info/ScrollView/Grid/50\n"), "bg2\n");

    Tap("FubenUI/info/ScrollView/Grid/4");
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI"))) << "stage 4 waits for stage 3";

    // Cleared so that the amount checked below must come from opening the notice.
    expedition.XSGold = 0;
    Tap("FubenUI/info/ScrollView/Grid/3");
    EXPECT_THAT(Panels(), HasSubstr("FubenUI FubenInfoUI"));
    const int minigold = DataManager::Instance().GetSceneConfig(3)->minigold;
    // The proposal is made with either 5 or 6, so both results are accepted.
    EXPECT_THAT(expedition.XSGold,
                testing::AnyOf(FubenUI::ProposedBounty(minigold, 5), FubenUI::ProposedBounty(minigold, 6)));
}

// Calls the function directly, without a screen. A minimum of 0 still yields 500 or 600, depending
// on the second argument.
TEST(ExpeditionBountyTest, AProposalIsNeverBelowFiveHundred) {
    EXPECT_EQ(FubenUI::ProposedBounty(0, 5), 500);
    EXPECT_EQ(FubenUI::ProposedBounty(0, 6), 600);
    EXPECT_EQ(FubenUI::ProposedBounty(1000, 5), 1500);
}

TEST_F(ExpeditionTest, PublishingPaysTheBountyOnlyWhenThePlayerHasIt) {
    Script("stage FubenInfoUI\n");
    // The stage opens with an expedition already recruiting; cancelling it brings back the publish
    // page with its bounty of 800.
    Tap("FubenInfoUI/info/1/can");
    game.UseGold(game.GetGold());
    game.AddGold(700);
    Tap("FubenInfoUI/info/0/ok");
    EXPECT_EQ(expedition.State, EFubenState::None) << "800 is more than 700";
    EXPECT_EQ(game.GetGold(), 700);

    // One step down takes the bounty from 800 to 700, exactly what the purse holds, so publishing
    // succeeds and empties it.
    Tap("FubenInfoUI/info/xs/dec");
    Tap("FubenInfoUI/info/0/ok");
    EXPECT_EQ(expedition.State, EFubenState::Recruiting);
    EXPECT_EQ(game.GetGold(), 0);
    EXPECT_EQ(expedition.ID, 3);
}

TEST_F(ExpeditionTest, ThePartyLeavesWithThreeAcceptedAndTheResultIsCollectedOnce) {
    Recruiting(2);
    Tap("FubenInfoUI/info/1/ok");
    EXPECT_EQ(expedition.State, EFubenState::Recruiting) << "two are too few";

    // The button on the third volunteer turns his refusal into a yes, which completes the party.
    Tap("FubenInfoUI/info/team/2/t/tongyi");
    EXPECT_EQ(expedition.HeroState[2], FubenData::kAccepted);
    Tap("FubenInfoUI/info/1/ok");
    EXPECT_EQ(expedition.State, EFubenState::UnderWay);
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI")));

    // Moves the start back past the whole travel time instead of waiting for it, so the run is
    // already over when the notice opens.
    expedition.StartTime -= expedition.UseTime + 1;
    FubenInfoUI::Instance().Open(3);
    Script("frames 20\n");
    EXPECT_EQ(expedition.State, EFubenState::ResultReady) << "an overdue run is settled when the notice opens";
    EXPECT_GE(game.FubenID, 3);
    // The outcome is not fixed, and each one has its own page and button: 4 for success, 3
    // otherwise.
    const std::string ok = expedition.Result == FubenData::kSuccess ? "4" : "3";
    Tap("FubenInfoUI/info/" + ok + "/ok");
    EXPECT_EQ(expedition.State, EFubenState::None);
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI")));
}

TEST_F(ExpeditionTest, RedrawingASlotTwiceInOneFrameLeavesOnePortrait) {
    Recruiting(0);
    FubenInfoUI::Instance().UpdateHero(0);
    FubenInfoUI::Instance().UpdateHero(0);
    // Checked before any frame runs, so the first portrait must stop counting as soon as the
    // second redraw replaces it; the later check covers the state after a frame.
    EXPECT_EQ(Portraits(0), 1);
    Script("frames 1\n");
    EXPECT_EQ(Portraits(0), 1);
}

TEST_F(ExpeditionTest, CancellingRefundsAndFreesTheSlots) {
    Recruiting(3);
    // Taken before cancelling, so the difference is the refunded bounty of 800. The same 800 then
    // stands as the proposed amount on the notice.
    const int gold = game.GetGold();
    Tap("FubenInfoUI/info/1/can");
    EXPECT_EQ(expedition.State, EFubenState::None);
    EXPECT_EQ(game.GetGold(), gold + 800);
    // The slots stay in the list and hold null, so code that walks the team must expect empty
    // entries.
    for (const auto& hero : expedition.teamList) EXPECT_EQ(hero, nullptr);
    EXPECT_EQ(Script("print FubenInfoUI/info/xs/num\n"), "800\n");
}

}  // namespace
}  // namespace foothill
