// The town's heroes: who arrives and when, where they stand, which shop or inn can take them, and the gold that the
// town earned while the player was away.
#include <algorithm>

#include "core/battle_funcion.h"
#include "data/data_port.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "data/player/hero_data.h"
#include "engine/platform/clock.h"
#include "units/hero.h"
#include "units/jingling.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/town_port.h"

namespace foothill {
namespace {

// Rebuilds the hero list from the saved records, adds new arrivals at the entrance, and answers
// lookups by uid, by tap position and by free place in a shop or inn. HeroList is the shared
// state: the room checks count the heroes on their way from it, so a place is taken before its
// hero gets there. The offline income stands apart and works from the time away, the town level,
// the gold buildings and the size of JinglingList.
constexpr int kArrivalCounter = 0;
constexpr int kGoldBuilding = 80;
constexpr char kArrivedNews[] = "来到小镇";

// A tap hits a hero in this box around his feet.
constexpr float kTapHalfWidth = 40;
constexpr float kTapBelow = 10;
constexpr float kTapAbove = 60;

// Offline income.
constexpr int kLeastMinutes = 6;
constexpr int kCapPerLevel = 60;
constexpr int kCapBase = 300;
constexpr int kCapScatter = 20;
constexpr int kGoldPerUnit = 6;
constexpr float kPerGoldBuilding = 0.5F;
constexpr int kSmallOffer = 199;
constexpr int kLeastOffer = 100;
constexpr float kBoost = 1.5F;
constexpr int kLeastExpUnits = 10;
constexpr int kExpUnitsCap = 310;
constexpr int kMostExpPerElf = 30;

// The highest hero template that can arrive in a town of this level.
int TopHeroTemplate(int level) {
    // Each bound includes its own level: level 4 still gives 15, level 5 gives 19, and from level
    // 11 on the result is 34.
    if (level <= 4) return 15;
    if (level <= 6) return 19;
    if (level <= 8) return 23;
    if (level <= 10) return 30;
    return 34;
}

}  // namespace

void FarmLogic::InitHero() {
    ReleaseQueues();
    HeroList.clear();
    const auto& records = GameData::Instance().HeroDataList;
    for (int i = 0; i < SizeOf(records); ++i) {
        const auto record = records[static_cast<std::size_t>(i)];
        if (!record) continue;
        // A saved hero keeps his stored UID, whereas AddHero draws a new one from MUID.
        auto hero = std::make_shared<Hero>(record->ID, record->UID);
        hero->PosTile = {static_cast<float>(record->PosX), static_cast<float>(record->PosY)};
        HeroList.push_back(hero);
        hero->LoadAndInstance();
    }
}

// Heroes leave the list during their own step, so the walk is by index and each one is held for its call.
void FarmLogic::StepHeroes() {
    // The size is read again on each turn, so the index stays inside the list after a hero has
    // been removed.
    for (int i = 0; i < SizeOf(HeroList); ++i) {
        const auto hero = HeroList[static_cast<std::size_t>(i)];
        hero->Update();
    }
}

// The halving drops the fraction: level 3 gives 3 + 1 + 5 = 9 heroes.
int FarmLogic::GetMaxHeroNum() const {
    const int level = FarmData::Instance().Level;
    return level + level / 2 + 5;
}

int FarmLogic::GetHeroNumInTown() const {
    return static_cast<int>(
        std::ranges::count_if(HeroList, [](const auto& hero) { return hero->AIState != EAIState_hero_out; }));
}

std::shared_ptr<Hero> FarmLogic::AddHero(int id, int column, int row) {
    MUID += 1;
    auto hero = std::make_shared<Hero>(id, MUID);
    hero->PosTile = {static_cast<float>(column), static_cast<float>(row)};
    HeroList.push_back(hero);
    hero->LoadAndInstance();
    return hero;
}

void FarmLogic::CreateAddHero() {
    const int id = BattleFuncion::GetRandom(1, TopHeroTemplate(FarmData::Instance().Level));
    // Tile 0, 0 is the fallback when no entrance stands; otherwise the hero starts one column past
    // the entrance's tile, on its row.
    int column = 0;
    int row = 0;
    if (const auto entrance = GetBuildItemByID(kEntranceBuild)) {
        column = entrance->TileX() + 1;
        row = entrance->TileY();
    }
    FarmData::Instance().AddCreateItemNum(kArrivalCounter);
    const auto hero = AddHero(id, column, row);
    hero->InMapTime = Clock::Time();
    // While a message is still scrolling, the hero arrives unannounced.
    if (!GetTownPort().NewsScrolling()) {
        DataPort::Current().AddBroadcastMsg(hero->heroData->GetName() + kArrivedNews, false);
    }
}

// Matches by address, not by UID. The list may hold the last reference, so a caller that goes on
// using the hero needs its own shared_ptr, as StepHeroes has.
void FarmLogic::RemoveHero(const Hero& hero) {
    std::erase_if(HeroList, [&hero](const auto& listed) { return listed.get() == &hero; });
}

std::shared_ptr<Hero> FarmLogic::GetHero(int uid) const {
    const auto found = std::ranges::find_if(HeroList, [uid](const auto& hero) { return hero->UID == uid; });
    return found == HeroList.end() ? nullptr : *found;
}

// The edges are exclusive, and where boxes overlap the earlier hero in the list wins. A hero at
// (100, 200) is hit for x between 60 and 140 and y between 190 and 260.
std::shared_ptr<Hero> FarmLogic::GetHeroAt(Vec2 pixel) const {
    for (const auto& hero : HeroList) {
        if (hero->Hidden()) continue;
        const Vec3 at = hero->Position();
        const bool across = at.x - kTapHalfWidth < pixel.x && pixel.x < at.x + kTapHalfWidth;
        const bool up = at.y - kTapBelow < pixel.y && pixel.y < at.y + kTapAbove;
        if (across && up) return hero;
    }
    return nullptr;
}

std::shared_ptr<BuildItem> FarmLogic::GetBuildByCreateID(int id) const {
    if (id == 0) return nullptr;
    for (const auto& build : BuildList) {
        if (build->buildType != EBuildType_funHouse || build->ID == kInnBuild || build->QueueFull()) continue;
        if (!OffersItem(*build, id)) continue;
        const auto coming = std::ranges::count_if(HeroList, [&build](const auto& hero) {
            return hero->AIState == EAIState_Moveto_Build && hero->MovetoBuild == build;
        });
        // Heroes still walking count as waiting: with WaitHeroNum 4, three in the queue and one on
        // his way, the shop is passed over.
        if (SizeOf(build->WaitHeroList) + coming < build->WaitHeroNum) return build;
    }
    return nullptr;
}

// A sleeper still names the inn as his target, so he is counted once, in his bed, not again on his way.
std::shared_ptr<BuildItem> FarmLogic::GetABuildLvguan() const {
    for (const auto& build : BuildList) {
        if (build->ID != kInnBuild) continue;
        const int occupied = build->SleepingHeroNum();
        if (occupied >= build->WaitHeroNum) continue;
        const auto coming = std::ranges::count_if(HeroList, [&build](const auto& hero) {
            return hero->MovetoBuild == build && !build->HasWaitingHero(*hero);
        });
        if (occupied + coming < build->WaitHeroNum) return build;
    }
    return nullptr;
}

// The parameter is the earlier time stamp, not a duration. Half the minutes away become the units
// that both gold and experience are paid on; if the clock has gone backwards, the negative result
// earns nothing.
void FarmLogic::CheckBackGold(int minutes) {
    const int away = GameData::GetCurrentTime() - minutes;
    int a = away / 2;
    const int level = FarmData::Instance().Level;
    if (away >= kLeastMinutes) {
        const int cap = level * kCapPerLevel + kCapBase;
        // At level 5 the cap is 5 * 60 + 300 = 600 units. Experience below uses the capped value
        // too.
        if (a > cap) a = cap + BattleFuncion::GetRandom(0, kCapScatter);
        const int k = GetBuildIDNum(kGoldBuilding);
        int d = static_cast<int>(static_cast<float>(a * kGoldPerUnit) * (1 + kPerGoldBuilding * static_cast<float>(k)));
        bool offer = true;
        // A small sum is raised first and then tested: 30 minutes give 15 units, 90 gold, raised
        // to 135 and offered, while 20 minutes end at 90 and are not.
        if (d <= kSmallOffer) {
            d = static_cast<int>(static_cast<float>(d) * kBoost);
            offer = d > kLeastOffer;
        }
        if (offer) {
            if (backgoldtimes >= 1) d = static_cast<int>(static_cast<float>(d) * kBoost);
            GetTownPort().OfferBackGold(d, backgoldtimes);
            backgoldtimes += 1;
        }
    }
    if (a < kLeastExpUnits) return;
    FarmData& farm = FarmData::Instance();
    // One point per ten units for each entry of JinglingList, at most 30: four entries and 50
    // units give 20.
    int e = SizeOf(JinglingList) * (a < kExpUnitsCap ? a / 10 : kMostExpPerElf);
    // Cut so that the total stops exactly at MaxExp.
    if (farm.Exp + e > farm.MaxExp) e = farm.MaxExp - farm.Exp;
    farm.AddExp(e);
}

}  // namespace foothill
