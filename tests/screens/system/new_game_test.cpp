#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/game_data.h"
#include "support/play_test.h"

namespace foothill {
namespace {

using testing::HasSubstr;
using testing::Not;

// A new game tells the story, then teaches, then pays the gift, all by taps.
class NewGameTest : public PlayTest {};

TEST_F(NewGameTest, TheStoryHandsOverToTheTutorialWhichPaysItsGiftOnce) {
    Script("frames 300\n");
    ASSERT_THAT(Script("panels\n"), HasSubstr("GushiUI"));
    for (int tap = 0; tap < 5; ++tap) Script("frames 400\nclick GushiUI/info/next\nframes 2\n");
    Script("frames 60\n");
    ASSERT_THAT(Script("panels\n"), HasSubstr("TeachUI"));
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("GushiUI")));

    const int gold = GameData::Instance().GetGold();
    for (int tap = 0; tap < 6; ++tap) Script("frames 200\nclick TeachUI/info/next\nframes 2\n");
    Script("frames 30\n");
    EXPECT_THAT(Script("panels\n"), Not(HasSubstr("TeachUI")));
    // Heroes pay the town's shops meanwhile, so the gift is told by a rise of 2000 that is not a second 2000.
    EXPECT_GE(GameData::Instance().GetGold(), gold + 2000);
    EXPECT_LT(GameData::Instance().GetGold(), gold + 4000);
    EXPECT_EQ(GameData::Instance().TeachIndex, GameData::kTutorialDone);
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace foothill
