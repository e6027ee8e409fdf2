#include "drive/scripted_player.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "drive/inspect.h"
#include "support/play_test.h"
#include "world/objects/build_item.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr long kFramesAMinute = 30 * 60;
// What lies on the ground between two rounds of picking up: a harvest or two.
constexpr int kMostLootLying = 12;

// The town's counters of what it sold. The first also counts the heroes who came, so it is left out: the first
// sales are meals and potions.
int ItemsSold() {
    const auto& counts = FarmData::Instance().CreateItemNumList;
    return std::accumulate(counts.begin() + 1, counts.end(), 0);
}

// Paths lie under anything, and a sprinkler stands in its field; nothing else may share a tile.
bool MayShare(const BuildItem& a, const BuildItem& b) {
    const auto pair = [&](EBuildType x, EBuildType y) {
        return (a.buildType == x && b.buildType == y) || (a.buildType == y && b.buildType == x);
    };
    return a.buildType == EBuildType_path || b.buildType == EBuildType_path ||
           pair(EBuildType_sashuiqi, EBuildType_farm);
}

std::vector<std::string> Overlaps() {
    std::vector<std::string> found;
    const auto& builds = FarmLogic::Instance().BuildList;
    for (std::size_t i = 0; i < builds.size(); ++i) {
        for (std::size_t j = i + 1; j < builds.size(); ++j) {
            const BuildItem& a = *builds[i];
            const BuildItem& b = *builds[j];
            const bool overlap = a.TileX() < b.TileX() + b.W && b.TileX() < a.TileX() + a.W &&
                                 a.TileY() < b.TileY() + b.H && b.TileY() < a.TileY() + a.H;
            if (overlap && !MayShare(a, b)) {
                found.push_back(
                    fmt::format("{} at {},{} and {} at {},{}", a.ID, a.TileX(), a.TileY(), b.ID, b.TileX(), b.TileY()));
            }
        }
    }
    return found;
}

bool IsPath(int column, int row) {
    const int state = MapManager::Instance().GetMapInfo(row, column);
    return state >= 2 && state <= 4;
}

// The doors of the inn and the shops that no road joins to the entrance's.
std::vector<std::string> DoorsOffTheRoad() {
    constexpr int kEntranceRow = 64;
    std::set<std::pair<int, int>> joined;
    std::vector<std::pair<int, int>> open;
    for (int column = 0; column < kTownColumns; ++column) {
        if (IsPath(column, kEntranceRow)) open.emplace_back(column, kEntranceRow);
    }
    while (!open.empty()) {
        const auto [column, row] = open.back();
        open.pop_back();
        if (!IsPath(column, row) || !joined.insert({column, row}).second) continue;
        for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
            open.emplace_back(column + dx, row + dy);
    }
    std::vector<std::string> off;
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build->buildType != EBuildType_funHouse) continue;
        const Vec2 door = build->GetDoorPos();
        if (!joined.contains({static_cast<int>(door.x), static_cast<int>(door.y)})) {
            off.push_back(fmt::format("{} with its door at {},{}", build->ID, door.x, door.y));
        }
    }
    return off;
}

int LootLying() {
    return static_cast<int>(
        std::ranges::count_if(FarmLogic::Instance().LootItemList, [](const auto& loot) { return loot->BDoing(); }));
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

// The player builds as a tidy person would: no piece on another, a road to every door, the harvest picked up.
TEST_F(ScriptedPlayerTest, TheTownItGrowsHasRoomForEveryBuildingARoadToEveryDoorAndNoHeapsOfLoot) {
    for (const int minute : {20, 45}) {
        player.PlayUntil(minute * kFramesAMinute);
        EXPECT_THAT(Overlaps(), testing::IsEmpty()) << "minute " << minute;
        EXPECT_THAT(DoorsOffTheRoad(), testing::IsEmpty()) << "minute " << minute;
        EXPECT_LE(LootLying(), kMostLootLying) << "minute " << minute;
    }
    EXPECT_GE(FarmData::Instance().Level, 5);
}

TEST(ShownNumberTest, ReadsTheNumberThatATextEndsIn) {
    const std::array<std::pair<std::string_view, int>, 6> cases = {
        {{"1,234", 1234}, {"12.3K", 12300}, {"1.2M", 1200000}, {"勇者：7", 7}, {"难度等级：12", 12}, {"", 0}}};
    for (const auto& [text, number] : cases) EXPECT_EQ(NumberIn(text), number) << text;
}

}  // namespace
}  // namespace foothill
