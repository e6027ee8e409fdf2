/*
 * Plays one expedition from end to end by sending script commands to a running game, then checks
 * the effect both in the list of open panels and in the GameData and FubenData singletons. The
 * fixture's constructor leaves the game past its story and tutorial, and the test carries on from
 * there. Its steps form a chain: the board must stand before its button is clicked, the stage's
 * panel must be open before the bounty is read, and three heroes must be accepted before the run
 * can start. ASSERT marks the points past which the later steps would mean nothing.
 */
#include <algorithm>
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/fuben_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "support/play_test.h"
#include "world/town/farm_logic.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kNoticeBoard = 703;
constexpr int kBuildingsTab = 3;
constexpr int kGoldReward = 99;
// Frames are counted at 30 a second, so a minute is 1800 of them.
constexpr int kFramesAMinute = 30 * 60;

// The team list can hold null entries for empty places, so its size says nothing about how many
// heroes signed up.
int Members() {
    const auto& team = FubenData::Instance().teamList;
    return static_cast<int>(std::ranges::count_if(team, [](const auto& hero) { return hero != nullptr; }));
}

// A new game by taps alone: the story, the tutorial, a notice board, and one expedition from its bounty to its spoils.
class ExpeditionPlayTest : public PlayTest {
protected:
    // The taps must match the number of pages, five of the story and six of the tutorial. The
    // frames before each tap give the page time to offer its button, as a click on a path that is
    // not there sets a failing status.
    ExpeditionPlayTest() {
        Script("frames 300\n");
        for (int tap = 0; tap < 5; ++tap) Script("frames 400\nclick GushiUI/info/next\nframes 2\n");
        Script("frames 60\n");
        for (int tap = 0; tap < 6; ++tap) Script("frames 200\nclick TeachUI/info/next\nframes 2\n");
        Script("frames 900\n");
    }
    std::string Panels() { return Script("panels\n"); }

    void BuildNoticeBoard() {
        Script("click MainUI/BR/Grid/shop\nframes 30\nclick BuildUI/info/tag/Grid/" + std::to_string(kBuildingsTab) +
               "\nframes 10\n");
        // The board's card lies past the first three of the row.
        Script("drag 600 1100 150 1100\nframes 20\ndrag 600 1100 150 1100\nframes 20\n");
        Script("click BuildUI/info/SV/Grid/" + std::to_string(kNoticeBoard) + "\nframes 20\n");
        // The new piece is dragged 100 pixels to the right before ok settles it there.
        Script("drag 375 700 475 700\nframes 2\nclick EditUI/R/ok\nframes 20\n");
    }

    // Heroes come to the board on their own; waits until `count` have signed up.
    void WaitForMembers(int count) {
        // Waits at most 20 times 150 frames, 3000 in all, and stops as soon as enough have come.
        // It can return with fewer, so the caller must check the count itself.
        for (int wait = 0; wait < 20 && Members() < count; ++wait) Script("frames 150\n");
    }

    // References to the singletons, so each read sees the game's present state and not a copy from
    // the start of the test.
    GameData& game = GameData::Instance();
    FubenData& expedition = FubenData::Instance();
};

TEST_F(ExpeditionPlayTest, ABountyIsPublishedThreeHeroesAreSentAndTheResultIsCollected) {
    EXPECT_EQ(game.TeachIndex, GameData::kTutorialDone);
    BuildNoticeBoard();
    ASSERT_TRUE(FarmLogic::Instance().GetBuildItemByID(kNoticeBoard));

    Script("click MainUI/BR/Grid/gaoshiban\nframes 30\n");
    ASSERT_THAT(Panels(), HasSubstr("FubenUI"));
    Script("click FubenUI/info/ScrollView/Grid/2\nframes 10\n");
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI"))) << "the second stage is not open yet";
    Script("click FubenUI/info/ScrollView/Grid/1\nframes 30\n");
    ASSERT_THAT(Panels(), HasSubstr("FubenInfoUI"));
    const int bounty = expedition.XSGold;
    EXPECT_THAT(bounty, testing::AnyOf(500, 600));

    // Read before ok is clicked, as that click takes the bounty. With 1000 gold and a bounty of
    // 500, at most 700 may be left: 200 is the allowance for what heroes pay during the 30 frames.
    const int gold = game.GetGold();
    Script("click FubenInfoUI/info/0/ok\nframes 30\n");
    EXPECT_EQ(expedition.State, EFubenState::Recruiting);
    EXPECT_LE(game.GetGold(), gold - bounty + 200) << "the bounty is paid, whatever heroes paid meanwhile";
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenUI ")));

    // Each hero who signs up shows in the open notice at once, waiting to be accepted.
    WaitForMembers(3);
    // More than three may have signed up by now. Only the accepted ones go, which is why the count
    // is exactly three once the run is under way.
    ASSERT_GE(Members(), 3);
    Script("click FubenInfoUI/info/team/0/t/tongyi\nclick FubenInfoUI/info/team/1/t/tongyi\nframes 10\n");
    Script("click FubenInfoUI/info/1/ok\nframes 10\n");
    EXPECT_EQ(expedition.State, EFubenState::Recruiting) << "two accepted heroes are too few";
    Script("click FubenInfoUI/info/team/2/t/tongyi\nframes 10\nclick FubenInfoUI/info/1/ok\nframes 30\n");
    ASSERT_EQ(expedition.State, EFubenState::UnderWay);
    EXPECT_EQ(Members(), 3) << "heroes not accepted stay at home";
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI")));
    ASSERT_EQ(status, 0);

    // The town itself settles the run once its time is over and shows the marker.
    Script("frames " + std::to_string(2 * kFramesAMinute) + "\n");
    ASSERT_EQ(expedition.State, EFubenState::ResultReady);
    Script("click MainUI/TL/Grid/gaoshiban\nframes 30\n");
    ASSERT_THAT(Panels(), HasSubstr("FubenInfoUI"));
    EXPECT_EQ(game.FubenID, 1) << "the stage counts as passed";

    const bool success = expedition.Result == FubenData::kSuccess;
    // Summed by item, because two reward slots may hold the same one: slots of 2 and 3 of an item
    // give 5. After a failure 0 is added, which still enters the item in the map, so the test also
    // proves that a lost run hands out nothing.
    std::map<int, int> expected;
    for (int q = 0; q < FubenData::kRewardCount; ++q) {
        const int id = expedition.ResultID[q];
        if (id > 0 && id != kGoldReward) expected[id] += success ? expedition.ResultNum[q] : 0;
    }
    // What the player already holds is added before the result is confirmed; with 4 held, the 5
    // above become an expected 9. After the click this count would include the reward twice.
    for (auto& [id, num] : expected) num += game.GetItemNum(id);
    // Success and failure are confirmed on different pages of the panel, 4 and 3.
    Script(success ? "click FubenInfoUI/info/4/ok\nframes 30\n" : "click FubenInfoUI/info/3/ok\nframes 30\n");
    for (const auto& [id, num] : expected) EXPECT_EQ(game.GetItemNum(id), num) << "item " << id;
    EXPECT_EQ(expedition.State, EFubenState::None);
    EXPECT_THAT(Panels(), Not(HasSubstr("FubenInfoUI")));
    // The status is known to be 0 here, so a failing one below can come only from the click on the
    // marker.
    ASSERT_EQ(status, 0);
    Script("click MainUI/TL/Grid/gaoshiban\n");
    EXPECT_NE(status, 0) << "the marker went with the result";
}

}  // namespace
}  // namespace foothill
