// An elf's decisions: what to tend, what to pick up, which chest to carry to, which mine to visit, or a random step.
#include "core/battle_funcion.h"
#include "engine/base/log.h"
#include "engine/platform/clock.h"
#include "units/jingling.h"
#include "units/wander_step.h"
#include "world/objects/build_item.h"
#include "world/objects/crops.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kMostCarried = 5;
constexpr int kCarryLootReach = 8;
constexpr int kIdleLootReach = 5;
constexpr int kMostCropJobs = 8;
constexpr int kNearCropReach = 8;
constexpr int kFarCropReach = 16;
constexpr int kShortCropRoute = 10;
constexpr int kSameFarmRoute = 5;
constexpr float kTownSearchGap = 4;
constexpr int kTownSearchPct = 50;
constexpr std::size_t kShortRoute = 6;
constexpr std::size_t kNoBest = 100000;

Vec3 Flat(Vec2 tile) {
    return {tile.x, tile.y, 0};
}

bool Within(Vec2 a, Vec2 b, int tiles) {
    return FarmLogic::BDistance(Flat(a), Flat(b), static_cast<float>(tiles));
}

AStarRoute RouteBetween(Vec2 from, Vec2 to) {
    return MapManager::Instance().FindPath(from, to).value_or(AStarRoute{});
}

bool Claimed(const std::weak_ptr<Jingling>& claim) {
    return !claim.expired();
}

// The first passable tile of the list, else the chest's own.
Vec2 FirstPassable(Vec2 chest, std::initializer_list<Vec2> offsets) {
    for (const Vec2 offset : offsets) {
        const Vec2 tile = chest + offset;
        if (MapManager::Instance().BCouldReach(static_cast<int>(tile.x), static_cast<int>(tile.y))) return tile;
    }
    return chest;
}

}  // namespace

void Jingling::GoHomeWhenOutside() {
    ReSetTile();
    if (MapManager::Instance().GetMapInfo(static_cast<int>(PosTile.y), static_cast<int>(PosTile.x)) != 0) return;
    SetPosition(FarmLogic::Instance().GetHomePos());
    ReSetTile();
}

void Jingling::SetRoute(Vec2 tile) {
    MoveList = RouteBetween(PosTile, tile);
}

void Jingling::Think() {
    GoHomeWhenOutside();
    ReleaseCrop();
    DoingItem = nullptr;
    DoingLootItem = nullptr;
    DoingAimBox = nullptr;
    if (DoingLootNum > 0) {
        farmdongIndex = 0;
        if (DoingLootNum <= kMostCarried && ThinkLoot(kCarryLootReach)) return;
        lastFarmID = 0;
        MoveToBox();
        return;
    }
    int length = 0;
    const auto crop = farmdongIndex <= kMostCropJobs ? ChooseCrop(length) : nullptr;
    if (crop && length <= kShortCropRoute) {
        GoToCrop(crop);
        return;
    }
    if (ThinkLoot(kIdleLootReach)) {
        lastFarmID = 0;
        farmdongIndex = 0;
        return;
    }
    if (crop) {
        GoToCrop(crop);
        return;
    }
    farmdongIndex = 0;
    lastFarmID = 0;
    MineThink();
}

// The same farm first, then near crops, then far ones, and now and then the whole town.
std::shared_ptr<MapItemBase> Jingling::ChooseCrop(int& length) {
    const auto& crops = FarmLogic::Instance().CropsList;
    const auto free = [](Crops& crop) { return !Claimed(crop.Jingling) && crop.BDoing(); };
    if (lastFarmID > 0) {
        for (const auto& crop : crops) {
            const auto farm = crop->BuildParent.lock();
            if (!free(*crop) || !farm || farm->UID != lastFarmID) continue;
            length = kSameFarmRoute;
            return crop;
        }
    }
    lastFarmID = 0;
    const auto search = [&](int reach) -> std::shared_ptr<MapItemBase> {
        for (const auto& crop : crops) {
            if (!free(*crop) || crop->eMapItem == EMapItem_buyuxianjing) continue;
            if (reach > 0 && !Within(crop->PosTile, PosTile, reach)) continue;
            const AStarRoute route = RouteBetween(PosTile, crop->PosTile);
            if (route.empty()) continue;
            length = SizeOf(route);
            return crop;
        }
        return nullptr;
    };
    if (auto near = search(kNearCropReach)) return near;
    if (auto far = search(kFarCropReach)) return far;
    const float now = Clock::Time();
    if (BattleFuncion::GetRandomPCT() < kTownSearchPct && now - limitTime > kTownSearchGap) {
        limitTime = now;
        return search(0);
    }
    return nullptr;
}

void Jingling::GoToCrop(const std::shared_ptr<MapItemBase>& crop) {
    farmdongIndex += 1;
    if (crop->PosTile == PosTile) {
        MoveList = {{static_cast<int>(PosTile.x), static_cast<int>(PosTile.y)}};
    } else {
        SetRoute(crop->PosTile);
    }
    if (MoveList.empty()) {
        farmdongIndex = 0;
        lastFarmID = 0;
        MineThink();
        return;
    }
    DoingItem = crop;
    crop->Jingling = Self();
    ChangeState(EAIState_Move);
}

// With the short reach the first loot is taken; otherwise the shortest route, stopping at a short one.
bool Jingling::ThinkLoot(int len) {
    const auto steps = MapManager::Instance().StepsWithin(PosTile, len - 1);
    LootChoice choice = steps ? ChooseLootNear(len, *steps) : ChooseLootByRoutes(len);
    if (!choice.loot) return false;
    DoingLootItem = choice.loot;
    choice.loot->Jingling = Self();
    MoveList = std::move(choice.route);
    if (MoveList.empty()) MoveList = {{static_cast<int>(PosTile.x), static_cast<int>(PosTile.y)}};
    ChangeState(EAIState_Move);
    return true;
}

// Goes through the loot list in order and asks for a route to each item within reach.
Jingling::LootChoice Jingling::ChooseLootByRoutes(int len) const {
    const auto& list = FarmLogic::Instance().LootItemList;
    LootChoice best;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const auto loot = list[i];
        if (!loot->BDoing() || Claimed(loot->Jingling) || !Within(loot->GetTile(), PosTile, len)) continue;
        const auto route = MapManager::Instance().FindPath(PosTile, loot->GetTile());
        if (!route || SizeOf(*route) > len) continue;
        if (best.loot && route->size() >= best.route.size()) continue;
        best = {loot, *route};
        if (len == kIdleLootReach || best.route.size() < kShortRoute) break;
    }
    return best;
}

// The same choice from the lengths of the shortest routes around the elf, which a search to any of those tiles gives,
// and only the first item of each tile that a route reaches, as those on one tile share their route. Going through
// the list in order, the search above takes the first item whose route is short, since none before it was; without
// one, the first of the shortest.
Jingling::LootChoice Jingling::ChooseLootNear(int len, const RouteSteps& steps) const {
    struct Rank {
        bool longRoute = true;
        int nodes = 0;
        LootList::Order order = 0;
        auto operator<=>(const Rank&) const = default;
    };
    LootItem* best = nullptr;
    Rank bestRank;
    const auto consider = [&](LootItem& loot, LootList::Order order) {
        const Vec2 tile = loot.GetTile();
        const int taken = steps.Steps(static_cast<int>(tile.x), static_cast<int>(tile.y));
        if (taken < 0 || !Within(tile, PosTile, len)) return;
        const int nodes = taken + 1;
        const bool first = len == kIdleLootReach || nodes < static_cast<int>(kShortRoute);
        const Rank rank{.longRoute = !first, .nodes = first ? 0 : nodes, .order = order};
        if (best && !(rank < bestRank)) return;
        best = &loot;
        bestRank = rank;
    };
    const auto free = [](const LootItem& loot) { return !Claimed(loot.Jingling); };
    const LootList& list = FarmLogic::Instance().LootItemList;
    for (const AStarPoint& cell : steps.Reached()) {
        list.FirstOn({static_cast<float>(cell.nodeX), static_cast<float>(cell.nodeY)}, free, consider);
    }
    list.EachLoose(free, consider);
    if (!best) return {};
    const auto route = MapManager::Instance().FindPath(PosTile, best->GetTile());
    return {best->shared_from_this(), route.value_or(AStarRoute{})};
}

void Jingling::MoveToBox() {
    const auto& buildings = FarmLogic::Instance().BuildList;
    std::shared_ptr<BuildItem> chest;
    std::size_t bestLength = kNoBest;
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        const auto building = buildings[i];
        if (building->buildType != EBuildType::EBuildType_baoxiang) continue;
        const Vec2 approach = FirstPassable(building->PosTile, {{1, 0}, {-1, 0}, {0, 1}, {0, -1}});
        const AStarRoute route = RouteBetween(PosTile, approach);
        if (route.empty()) continue;
        if (route.size() < bestLength) {
            chest = building;
            bestLength = route.size();
        }
        if (route.size() < kShortRoute) break;
    }
    if (!chest) {
        DropCarried();
        ChangeState(EAIState_idle);
        return;
    }
    DoingAimBox = chest;
    Vec2 approach;
    if (BattleFuncion::GetRandomPCT() < 50) {
        const float side = PosTile.x > chest->PosTile.x ? 1.0F : -1.0F;
        approach = FirstPassable(chest->PosTile, {{side, 0}, {-side, 0}, {0, 1}, {0, -1}});
    } else {
        approach = FirstPassable(chest->PosTile, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}});
    }
    SetRoute(approach);
    if (MoveList.empty()) {
        Log::Info("not find path box");
        aimPos = Position();
    }
    ChangeState(EAIState_MoveBox);
}

// Without a route the elf goes in where it stands, rather than toward wherever it last aimed.
void Jingling::MineThink() {
    ReSetTile();
    kdItemex = FarmLogic::Instance().GetKDItem();
    if (!kdItemex) {
        RandomRun();
        return;
    }
    SetRoute(kdItemex->PosTile);
    if (MoveList.empty()) {
        Log::Info("not find path kdex");
        aimPos = Position();
    }
    ChangeState(EAIState_MoveKd);
}

void Jingling::RandomRun() {
    GoHomeWhenOutside();
    const WanderStep step = DrawWanderStep(PosTile, lastdes);
    if (BCouldReach(step.x, step.y)) {
        aimPos = TileCentre({static_cast<float>(step.x), static_cast<float>(step.y)});
        ChangeState(EAIState_JinglingRandomMove);
        lastdes = step.direction;
        return;
    }
    lastdes = 0;
    ChangeState(EAIState_idle);
}

}  // namespace foothill
