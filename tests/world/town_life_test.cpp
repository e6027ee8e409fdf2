/*
 * Runs two hours of game time over a town with an inn, a notice board and three shops, and watches
 * for stuck heroes, leaking nodes and logged exceptions. Each tick compares every hero with his
 * last recorded progress, and every five minutes the scene's nodes are counted. Counters read
 * before the run are compared with those after it, so the town's starting values don't matter.
 */
#include <map>

#include <gtest/gtest.h>

#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "world/hero_town_test.h"

namespace foothill {
namespace {

constexpr float kTwoHours = 2 * 60 * 60;
constexpr float kSample = 5 * 60;
// A hero who neither moves nor changes his state for this long is stuck.
constexpr float kStuck = 10 * 60;

// The node itself is included, so a node without children counts as 1.
int CountNodes(const Node& node) {
    int count = 1;
    for (const auto& child : node.Children()) count += CountNodes(*child);
    return count;
}

int SceneNodes() {
    int count = 0;
    for (const auto& root : Scene::Current().Top().Children()) count += CountNodes(*root);
    return count;
}

struct Progress {
    Vec3 position{0};
    EAIState state = EAIState_null;
    float since = 0;
};

// Left alone, the town lives: heroes come and go, buy, sleep and go out, and nothing piles up.
TEST_F(HeroTownTest, TwoHoursOfTheTownLeftAloneLeaveNoHeroStuckAndNoNodesPilingUp) {
    FarmData::Instance().Level = 5;
    Build(kInnBuild, 71, 56);
    Build(kNoticeBoardBuild, 72, 50);
    Build(608, 71, 60);  // potions
    Build(609, 66, 57);  // the clinic
    Build(601, 66, 60);  // staffs
    const int errors = Log::ExceptionCount();
    const int gold = GameData::Instance().GetGold();
    const int arrivals = FarmData::Instance().GetCreateItemNum(0);
    const int stays = FarmData::Instance().GetCreateItemNum(21);

    std::map<int, Progress> seen;
    int ceiling = 0;
    int nodesPerHero = 0;
    std::size_t mostHeroes = 0;
    for (float next = kSample; Clock::Time() < kTwoHours;) {
        Tick();
        const float now = Clock::Time();
        for (const auto& hero : farm.HeroList) {
            Progress& p = seen[hero->UID];
            // A hero seen for the first time gets a fresh entry whose since is 0, which starts his
            // record at the present time instead of at zero.
            if (p.since == 0 || p.position != hero->Position() || p.state != hero->AIState) {
                p = {hero->Position(), hero->AIState, now};
            }
            ASSERT_LT(now - p.since, kStuck) << "hero " << hero->UID << " in state " << static_cast<int>(p.state);
            if (nodesPerHero == 0 && hero->RootTrans) nodesPerHero = CountNodes(*hero->RootTrans);
        }
        mostHeroes = std::max(mostHeroes, farm.HeroList.size());
        if (now < next) continue;
        next += kSample;
        // The number of heroes rises and falls, so their share is taken out before comparing. With
        // 4 heroes of 20 nodes each, 80 are subtracted. The first sample plus 100 then becomes the
        // ceiling for all later ones.
        const int nodes = SceneNodes() - static_cast<int>(farm.HeroList.size()) * nodesPerHero;
        if (ceiling == 0) ceiling = nodes + 100;
        EXPECT_LE(nodes, ceiling) << "at " << now << " s";
    }
    EXPECT_EQ(Log::ExceptionCount(), errors);
    EXPECT_LE(mostHeroes, static_cast<std::size_t>(farm.GetMaxHeroNum()) + 12) << "heroes away make room, no more";
    EXPECT_GT(FarmData::Instance().GetCreateItemNum(0) - arrivals, farm.GetMaxHeroNum()) << "heroes came and went";
    EXPECT_GT(FarmData::Instance().GetCreateItemNum(21), stays) << "heroes slept at the inn";
    EXPECT_GT(GameData::Instance().GetGold(), gold) << "heroes paid the shops";
}

}  // namespace
}  // namespace foothill
