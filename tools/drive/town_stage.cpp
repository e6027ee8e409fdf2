// The town in full: level 20 on 60 land blocks, with every shop, fields, hives and beds, animals, elves, roads and
// decorations, seen from the middle of the town; and the same land holding a quarter of all that.
#include <memory>

#include "app/ports.h"
#include "data/data_manager.h"
#include "data/player/farm_data.h"
#include "data/player/game_data.h"
#include "drive/driver.h"
#include "drive/screen_stage.h"
#include "drive/stages.h"
#include "engine/base/log.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node_template.h"
#include "engine/scene/scene.h"
#include "units/hero.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kTownLevel = 20;
constexpr int kFirstBlockRow = 4;
constexpr int kFirstBlockColumn = 6;
// What a town holds: its land from the first block row and column on, and what stands on it.
struct TownLoad {
    int lastBlockRow;
    int lastBlockColumn;
    int placedObjects;
    int fields;
    int hives;
    int beds;
    int animals;
    int elves;
    int heroes;
};
constexpr TownLoad kFullTown{.lastBlockRow = 13,
                             .lastBlockColumn = 11,
                             .placedObjects = 1500,
                             .fields = 20,
                             .hives = 10,
                             .beds = 10,
                             .animals = 40,
                             .elves = 20,
                             .heroes = 35};
// A quarter of the full town, its land among it, to show how the cost of a frame grows with what a town holds.
constexpr TownLoad kQuarterTown{.lastBlockRow = 8,
                                .lastBlockColumn = 8,
                                .placedObjects = 375,
                                .fields = 5,
                                .hives = 3,
                                .beds = 3,
                                .animals = 10,
                                .elves = 5,
                                .heroes = 9};
constexpr int kHeroTemplates = 34;
constexpr int kPotionShop = 608;
// The map camera shows 10 % more than one map pixel per canvas pixel.
constexpr float kCameraHalfHeight = 667 * 1.1F;

constexpr int kShops[] = {610, 611, 601, 602, 603, 604, 605, 606, 607, 608, 609,
                          80,  703, 6,   260, 4,   5,   180, 212, 52,  70};
constexpr int kAnimalBuilds[] = {30, 31, 32, 33, 34, 40, 41, 42};
constexpr int kDecorations[] = {120, 121, 122, 123, 124, 125, 126, 140, 141, 142, 143, 144, 145, 90,  57,
                                58,  1,   160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172};

// Places buildings where their footprints fit, on owned ground that no earlier one took.
class Planner {
public:
    explicit Planner(const TownLoad& load)
        : bottom_((load.lastBlockRow + 1) * kBlockRows - 1),
          right_((load.lastBlockColumn + 1) * kBlockColumns - 1),
          taken_(kTownRows, kTownColumns) {
        for (const auto& build : FarmLogic::Instance().BuildList)
            Take(build->TileX(), build->TileY(), build->W, build->H);
    }

    bool Fits(int x, int y, int w, int h) const {
        const MapManager& map = MapManager::Instance();
        for (int row = y; row < y + h; ++row) {
            for (int column = x; column < x + w; ++column) {
                if (map.GetMapInfo(row, column) != kTileGround || taken_(row, column) != 0) return false;
            }
        }
        return true;
    }

    void Take(int x, int y, int w, int h) {
        for (int row = y; row < y + std::max(h, 1); ++row) {
            for (int column = x; column < x + std::max(w, 1); ++column) {
                if (taken_.Contains(row, column)) taken_(row, column) = 1;
            }
        }
    }

    // The first place from the top left of the town's land where it fits, leaving a tile around big buildings.
    bool Place(int id) {
        const BuildConfig& row = *DataManager::Instance().GetBuildConfig(id);
        const int margin = row.w * row.h > 1 ? 1 : 0;
        for (int y = top_; y < bottom_; ++y) {
            for (int x = left_; x < right_; ++x) {
                if (!Fits(x - margin, y - margin, row.w + 2 * margin, row.h + 2 * margin)) continue;
                Take(x, y, row.w, row.h);
                FarmLogic::Instance().AddBuild(id, x, y);
                return true;
            }
        }
        return false;
    }

    int top_ = kFirstBlockRow * kBlockRows + 1;
    int bottom_;
    int left_ = kFirstBlockColumn * kBlockColumns + 1;
    int right_;

private:
    Array2D<int> taken_;
};

void BuyTheLand(const TownLoad& load) {
    MapManager& map = MapManager::Instance();
    for (int r = kFirstBlockRow; r <= load.lastBlockRow; ++r) {
        for (int c = kFirstBlockColumn; c <= load.lastBlockColumn; ++c) {
            if (!map.BHaveTile(BlockId(r, c))) map.BuyMapTile(BlockId(r, c));
        }
    }
}

// Roads across the town every eight rows and every twelve columns.
void LayRoads(Planner& plan) {
    static constexpr int kRoads[] = {272, 271, 270};
    int kind = 0;
    for (int y = plan.top_; y < plan.bottom_; y += 8) {
        for (int x = plan.left_; x < plan.right_; ++x) {
            if (!plan.Fits(x, y, 1, 1)) continue;
            plan.Take(x, y, 1, 1);
            FarmLogic::Instance().AddBuild(kRoads[kind % 3], x, y);
        }
        ++kind;
    }
    for (int x = plan.left_ + 5; x < plan.right_; x += 12) {
        for (int y = plan.top_; y < plan.bottom_; ++y) {
            if (!plan.Fits(x, y, 1, 1)) continue;
            plan.Take(x, y, 1, 1);
            FarmLogic::Instance().AddBuild(272, x, y);
        }
    }
}

void FillTheTown(const TownLoad& load) {
    FarmLogic& farm = FarmLogic::Instance();
    Planner plan(load);
    LayRoads(plan);
    for (int id : kShops) plan.Place(id);
    static constexpr int kFieldIds[] = {21, 20, 27, 28, 29, 19, 16, 18, 24, 23, 22, 17, 26, 25};
    for (int i = 0; i < load.fields - 1; ++i) plan.Place(kFieldIds[i % std::size(kFieldIds)]);
    for (int i = 0; i < load.hives; ++i) plan.Place(56);
    for (int i = 0; i < load.beds; ++i) plan.Place(320);
    for (int i = 0; i < load.animals; ++i) {
        const int x = 60 + (i * 7) % 24;
        const int y = 30 + (i * 5) % 40;
        farm.AddBuild(kAnimalBuilds[i % std::size(kAnimalBuilds)], x, y);
    }
    for (int i = static_cast<int>(farm.JinglingList.size()); i < load.elves; ++i) {
        farm.AddBuild(50, 62 + i % 12, 40 + i);
    }
    farm.AddBuild(51, 66, 50);
    for (int i = 0; static_cast<int>(farm.BuildList.size()) < load.placedObjects; ++i) {
        if (!plan.Place(kDecorations[i % std::size(kDecorations)])) break;
    }
}

// Heroes spread over the roads around the avatar (tile states between ground and bridge), every other tile taken.
void AddHeroes(int heroes) {
    FarmLogic& farm = FarmLogic::Instance();
    const MapManager& map = MapManager::Instance();
    int seen = 0;
    for (int row = farm.HeroY - 12; row <= farm.HeroY + 12; ++row) {
        for (int column = farm.HeroX - 7; column <= farm.HeroX + 7; ++column) {
            if (SizeOf(farm.HeroList) >= heroes) return;
            const int state = map.GetMapInfo(row, column);
            const bool road = state > kTileGround && state < kTileBridge;
            if (!road || !map.BAniCouldReach(column, row) || seen++ % 2 != 0) continue;
            farm.AddHero(1 + SizeOf(farm.HeroList) % kHeroTemplates, column, row);
        }
    }
}

// The town's HUD ticks the town in the game; a stage has no HUD, so this does.
class TownTick : public Component {
    void OnUpdate() override { FarmLogic::Instance().Update(); }
};

// The screens' stage lays a patch of grass under the UI; the town is its own ground.
void SetUpTown(Driver& driver) {
    SetUpScreens(driver);
    LayTownMap();
    GameData::Instance().Init();
}

// These stages show the town's own life, looked at from a point of their choosing: the avatar, whose model would
// draw the camera after it, is let go before its model arrives.
void LeaveOutTheAvatar() {
    FarmLogic::Instance().myPlayer = nullptr;
}

void LookAt(Vec3 pixel) {
    Node& camera = Scene::Get("MapRoot/Camera");
    camera.SetPosition({pixel.x, pixel.y});
    camera.Get<Camera>().half_height = kCameraHalfHeight;
}

void StageTown(Driver& driver, std::string_view name, const TownLoad& load) {
    // The town is filled as one loaded from its file, with no screen answering: a stage that ran before left the
    // ports in, and through them each shrine placed would open its reveal over the town. Only the ports go: a whole
    // fresh start would also restart what the stages before left to those after them in one game (the shared random
    // generator, the player's lists, the town's land and its controller), and so change what they show.
    UninstallPorts();
    SetUpTown(driver);
    FarmData::Instance().Level = kTownLevel;
    FarmLogic& farm = FarmLogic::Instance();
    farm.Init();
    LeaveOutTheAvatar();
    BuyTheLand(load);
    FillTheTown(load);
    AddHeroes(load.heroes);
    // From here on the town is ticked as in the game, its heroes reached through the ports; the HUD stays closed.
    InstallPorts();
    Node::Create("TownTick").Add<TownTick>();
    Log::Info(fmt::format("{}: {} land blocks, {} placed objects, {} growers, {} animals, {} elves, {} heroes", name,
                          MapManager::Instance().GetMapCount(), farm.BuildList.size(), farm.CropsList.size(),
                          farm.AnimalList.size(), farm.JinglingList.size(), farm.HeroList.size()));
    driver.Frames(3);
    LookAt(farm.PlayerPosition());
    driver.Frames(1);
}

const StageEntry kBigTownStage("big-town", [](Driver& driver) { StageTown(driver, "big-town", kFullTown); });
const StageEntry kQuarterTownStage("quarter-town",
                                   [](Driver& driver) { StageTown(driver, "quarter-town", kQuarterTown); });

// A new town as the player first sees it.
const StageEntry kNewTown("new-town", [](Driver& driver) {
    SetUpTown(driver);
    FarmLogic::Instance().Init();
    driver.Frames(3);
    LookAt(FarmLogic::Instance().PlayerPosition() + Vec3(0, 200, 0));
    driver.Frames(1);
});

// A new town with an inn and a potion shop beside its diner, ticked as in the game: heroes arrive, buy and sleep.
const StageEntry kTownLife("town-life", [](Driver& driver) {
    SetUpTown(driver);
    FarmLogic& farm = FarmLogic::Instance();
    farm.Init();
    LeaveOutTheAvatar();
    farm.AddBuild(kInnBuild, 71, 56);
    farm.AddBuild(kPotionShop, 66, 57);
    InstallPorts();
    Node::Create("TownTick").Add<TownTick>();
    driver.Frames(3);
    LookAt(TileCentre({69, 56}));
    driver.Frames(1);
});

// Every shop of the town in rows along dirt roads, the forge and the bank among them, to look at them side by side.
constexpr TownLoad kShopStreetLand{.lastBlockRow = 8, .lastBlockColumn = 8};
struct StreetShop {
    int id;
    int column;
};
constexpr int kStreetRoad = 272;
constexpr int kStreetLeft = 44;
constexpr int kStreetRight = 57;
constexpr int kStreetTop = 28;
constexpr int kStreetRowStep = 5;
constexpr StreetShop kShopStreet[][3] = {{{610, 44}, {611, 49}, {608, 53}},
                                         {{601, 44}, {605, 48}, {607, 52}},
                                         {{603, 44}, {604, 48}, {602, 52}},
                                         {{606, 44}, {609, 48}, {80, 52}}};

const StageEntry kShopStreetStage("shop-street", [](Driver& driver) {
    UninstallPorts();
    SetUpTown(driver);
    FarmLogic& farm = FarmLogic::Instance();
    farm.Init();
    BuyTheLand(kShopStreetLand);
    for (int row = 0; row < static_cast<int>(std::size(kShopStreet)); ++row) {
        const int y = kStreetTop + row * kStreetRowStep;
        for (const StreetShop& shop : kShopStreet[row]) farm.AddBuild(shop.id, shop.column, y);
        for (int x = kStreetLeft; x <= kStreetRight; ++x) farm.AddBuild(kStreetRoad, x, y + 2);
    }
    InstallPorts();
    driver.Frames(3);
    LookAt(TileCentre({(kStreetLeft + kStreetRight) / 2.0F, kStreetTop + kStreetRowStep * 1.5F}));
    driver.Frames(1);
});

}  // namespace
}  // namespace foothill
