#include "drive/scripted_player.h"

#include <array>
#include <numeric>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "drive/inspect.h"
#include "support/play_test.h"

namespace foothill {
namespace {

constexpr long kFramesAMinute = 30 * 60;

// The town's counters of what it sold. The first also counts the heroes who came, so it is left out: the first
// sales are meals and potions.
int ItemsSold() {
    const auto& counts = FarmData::Instance().CreateItemNumList;
    return std::accumulate(counts.begin() + 1, counts.end(), 0);
}

// A new game played by the scripted player alone, with nothing given: the first half hour must hold a player.
class ScriptedPlayerTest : public PlayTest {
protected:
    ScriptedPlayer player{driver};
};

TEST_F(ScriptedPlayerTest, TheFirstHalfHourSellsAtOnceGrowsTheTownAndWinsTheFirstExpedition) {
    const MissedLookupWatch missed;
    player.PlayUntil(2 * kFramesAMinute);
    EXPECT_GT(ItemsSold(), 0) << "no hero bought anything in the first two minutes";
    EXPECT_GE(player.Figures().heroes, 1);

    player.PlayUntil(5 * kFramesAMinute);
    EXPECT_GE(player.Figures().level, 2);
    EXPECT_GE(FarmData::Instance().Level, 2);

    player.PlayUntil(30 * kFramesAMinute);
    EXPECT_GE(FarmData::Instance().Level, 4) << "the quests carry a new town past level 4 within half an hour";
    EXPECT_GE(player.Expeditions().best_won, 1) << "the first heroes win the first stage";
    EXPECT_EQ(driver.ExitStatus(), 0);
    EXPECT_EQ(missed.Count(), 0) << "the game looked up and did not find: " << missed.Paths();
}

TEST(ShownNumberTest, ReadsTheNumberThatATextEndsIn) {
    const std::array<std::pair<std::string_view, int>, 6> cases = {
        {{"1,234", 1234}, {"12.3K", 12300}, {"1.2M", 1200000}, {"勇者：7", 7}, {"难度等级：12", 12}, {"", 0}}};
    for (const auto& [text, number] : cases) EXPECT_EQ(NumberIn(text), number) << text;
}

}  // namespace
}  // namespace foothill
