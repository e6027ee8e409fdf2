#include "drive/scripted_player.h"

#include <numeric>

#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "support/play_test.h"

namespace foothill {
namespace {

constexpr long kFramesAMinute = 30 * 60;

int ItemsSold() {
    const auto& counts = FarmData::Instance().CreateItemNumList;
    return std::accumulate(counts.begin(), counts.end(), 0);
}

// A new game played by the scripted player alone, with nothing given: the first minutes must hold a player.
class ScriptedPlayerTest : public PlayTest {
protected:
    ScriptedPlayer player{driver};
};

TEST_F(ScriptedPlayerTest, AHeroBuysWithinTwoMinutesAndTheTownReachesLevelTwoWithinFive) {
    player.PlayUntil(2 * kFramesAMinute);
    EXPECT_GT(ItemsSold(), 0) << "no hero bought anything in the first two minutes";
    EXPECT_GE(player.Figures().heroes, 1);

    player.PlayUntil(5 * kFramesAMinute);
    EXPECT_GE(player.Figures().level, 2);
    EXPECT_GE(FarmData::Instance().Level, 2);
    EXPECT_EQ(driver.ExitStatus(), 0);
}

}  // namespace
}  // namespace foothill
