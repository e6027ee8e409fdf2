// The plan of a tidy town, as the scripted player keeps it: streets every fourth row joined by an avenue, each
// building on a plot with its bottom row against a street and a free column on either side, fields filling the rows
// between two streets, small pieces in a line under a street, and a road from every door to the town's entrance.
#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "data/build_type.h"
#include "drive/scripted_player.h"
#include "engine/platform/device.h"
#include "engine/platform/headless_platform.h"
#include "world/edit/edit_manager.h"
#include "world/objects/build_item.h"
#include "world/objects/loot_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

// The avenue runs down the column of the new town's road to its entrance row; the streets cross it every fourth row,
// the lowest of them the entrance row itself.
constexpr int kAvenue = 70;
constexpr int kEntranceRow = 64;
constexpr int kStreetEvery = 4;
constexpr int kStreetPhase = 3;
constexpr Vec2 kTownMiddle{70, 55};
constexpr int kFieldSide = 3;
// The finger drags the piece in strokes that keep it on the open map, away from the bars.
constexpr Vec2 kStrokeFrom{375, 700};
constexpr Vec2 kStrokeReach{220, 240};
constexpr int kFramesAStroke = 4;
constexpr float kPlacementDragFactor = 1.5F;
constexpr int kMostCorrections = 4;
// Roads are laid a stretch at a time once a minute, while some gold is spare; what lies on the ground is picked up
// every ten seconds, and one tap lifts everything within its reach.
constexpr long kRoadsEvery = 30L * 60;
constexpr int kGoldForRoads = 100;
constexpr int kMostRoadsAtOnce = 40;
constexpr std::string_view kRoadCard = "土路";
constexpr int kAfterTapFrames = 12;
constexpr long kLootEvery = 30L * 10;
constexpr int kMostLootTaps = 16;
constexpr float kLootReach = 50;
constexpr int kMostLootDrags = 3;
constexpr std::array<Vec2, 4> kNeighbours = {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}};

bool IsStreet(int row) {
    if (row >= kEntranceRow) return (row - kEntranceRow) % kStreetEvery == 0;
    return row % kStreetEvery == kStreetPhase && row < kEntranceRow - kStreetEvery;
}

bool IsPlannedRoad(int column, int row) {
    return column == kAvenue || IsStreet(row);
}

bool IsPath(int column, int row) {
    const int state = MapManager::Instance().GetMapInfo(row, column);
    return state >= 2 && state <= 4;
}

bool Taken(int column, int row) {
    const MapManager& map = MapManager::Instance();
    return !map.build_data.Contains(row, column) || map.build_data(row, column) > 0;
}

// A plot is owned, free and off every road. A piece bigger than a tile has a free column on either side and, unless it
// fills the rows between two streets, a free row above and the town's own street below; a piece of one tile keeps the
// tile below it free.
bool PlotIsFree(int x, int y, int w, int h) {
    if (!MapManager::Instance().BCanAdd(x, y, h, w)) return false;
    const bool small = w * h == 1;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            if (IsPlannedRoad(column, row) || IsPath(column, row)) return false;
        }
        if (!small && (Taken(x - 1, row) || Taken(x + w, row))) return false;
    }
    if (small) return !Taken(x, y + 1);
    if (h >= kFieldSide) return true;
    // The street in front must be the town's, or the door would open onto land not owned, where no one walks.
    const MapManager& map = MapManager::Instance();
    for (int column = x; column < x + w; ++column) {
        if (Taken(column, y - 1) || map.GetMapInfo(y + h, column) < kTileGround) return false;
    }
    return true;
}

float DistanceFromMiddle(int x, int y, int w, int h) {
    return glm::length(Vec2{x + w / 2.0F, y + h / 2.0F} - kTownMiddle);
}

// Pieces of one tile stand in the row under a street; bigger ones have their bottom row on the street's edge.
std::optional<Vec2> BestPlot(int w, int h) {
    const bool small = w * h == 1;
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (int street = 1; street < kTownRows; ++street) {
        if (!IsStreet(street)) continue;
        const int y = small ? street + 1 : street - h;
        if (y < 1 || (small && IsStreet(y))) continue;
        for (int x = 1; x + w < kTownColumns; ++x) {
            const float distance = DistanceFromMiddle(x, y, w, h);
            if (distance >= nearest || !PlotIsFree(x, y, w, h)) continue;
            nearest = distance;
            best = Vec2{x, y};
        }
    }
    return best;
}

// A sprinkler goes in the middle of a field that has none, where it waters all nine crops.
std::optional<Vec2> SprinklerPlot() {
    const auto& builds = FarmLogic::Instance().BuildList;
    for (const auto& field : builds) {
        if (field->buildType != EBuildType_farm) continue;
        const Vec2 middle{field->TileX() + 1, field->TileY() + 1};
        const bool watered = std::ranges::any_of(builds, [&](const auto& b) {
            return b->buildType == EBuildType_sashuiqi && b->TileX() == middle.x && b->TileY() == middle.y;
        });
        if (!watered) return middle;
    }
    return std::nullopt;
}

// Where a building meets its street: a shop's or the inn's door, the middle of the row below any other building of
// more than one tile. Fields and pieces of one tile need no road.
std::optional<Vec2> FrontOf(const BuildItem& build) {
    if (build.buildType == EBuildType_funHouse) return build.GetDoorPos();
    if (build.buildType == EBuildType_farm || build.buildType == EBuildType_path || build.W * build.H <= 1) {
        return std::nullopt;
    }
    const Vec2 front{build.TileX() + build.W / 2, build.TileY() + build.H};
    const int column = static_cast<int>(front.x);
    const int row = static_cast<int>(front.y);
    if (!IsPath(column, row) && (MapManager::Instance().GetMapInfo(row, column) != kTileGround || Taken(column, row))) {
        return std::nullopt;
    }
    return front;
}

// The road tiles that still lie between a door and the roads joined to the entrance, each door's nearest way along
// the streets and the avenue.
std::vector<Vec2> MissingRoads() {
    const MapManager& map = MapManager::Instance();
    std::map<std::pair<int, int>, bool> joined;
    std::deque<Vec2> open;
    for (int column = 1; column < kTownColumns; ++column) {
        if (!IsPath(column, kEntranceRow)) continue;
        joined[{column, kEntranceRow}] = true;
        open.push_back({column, kEntranceRow});
    }
    while (!open.empty()) {
        const Vec2 at = open.front();
        open.pop_front();
        for (const Vec2 step : kNeighbours) {
            const Vec2 next = at + step;
            const auto key = std::pair{static_cast<int>(next.x), static_cast<int>(next.y)};
            if (joined.contains(key) || !IsPath(key.first, key.second)) continue;
            joined[key] = true;
            open.push_back(next);
        }
    }
    std::vector<Vec2> missing;
    for (const auto& build : FarmLogic::Instance().BuildList) {
        const auto entry = FrontOf(*build);
        if (!entry) continue;
        const Vec2 door = *entry;
        // From the door along the roads that may be laid, to the first tile that is joined.
        std::map<std::pair<int, int>, std::pair<int, int>> came;
        std::deque<Vec2> front{door};
        came[{static_cast<int>(door.x), static_cast<int>(door.y)}] = {-1, -1};
        std::optional<std::pair<int, int>> reached;
        while (!front.empty() && !reached) {
            const Vec2 at = front.front();
            front.pop_front();
            const auto key = std::pair{static_cast<int>(at.x), static_cast<int>(at.y)};
            if (joined.contains(key)) {
                reached = key;
                break;
            }
            for (const Vec2 step : kNeighbours) {
                const Vec2 next = at + step;
                const auto next_key = std::pair{static_cast<int>(next.x), static_cast<int>(next.y)};
                if (came.contains(next_key)) continue;
                const bool layable = IsPlannedRoad(next_key.first, next_key.second) &&
                                     map.GetMapInfo(next_key.second, next_key.first) == kTileGround &&
                                     !Taken(next_key.first, next_key.second);
                if (!layable && !IsPath(next_key.first, next_key.second)) continue;
                came[next_key] = key;
                front.push_back(next);
            }
        }
        if (!reached) continue;
        for (auto key = came[*reached]; key.first >= 0; key = came[key]) {
            joined[key] = true;
            if (!IsPath(key.first, key.second)) missing.push_back({key.first, key.second});
        }
    }
    return missing;
}

// The nearest tile of a planned road that is not laid yet, for a road asked for on its own.
std::optional<Vec2> RoadPlot() {
    const auto missing = MissingRoads();
    if (!missing.empty()) return missing.front();
    const MapManager& map = MapManager::Instance();
    std::optional<Vec2> best;
    float nearest = std::numeric_limits<float>::max();
    for (int row = 1; row < kTownRows; ++row) {
        for (int column = 1; column < kTownColumns; ++column) {
            if (!IsPlannedRoad(column, row) || map.GetMapInfo(row, column) != kTileGround || Taken(column, row))
                continue;
            const float distance = DistanceFromMiddle(column, row, 1, 1);
            if (distance >= nearest) continue;
            nearest = distance;
            best = Vec2{column, row};
        }
    }
    return best;
}

}  // namespace

ScriptedPlayer::Plot ScriptedPlayer::PlotOfPreview() const {
    const EditManager& edit = EditManager::Instance();
    if (!edit.config) return {};
    switch (edit.config->type) {
        case EBuildType_dongwu:
        case EBuildType_jingling:
            return {};
        case EBuildType_path:
            return {true, RoadPlot()};
        case EBuildType_sashuiqi:
            return {true, SprinklerPlot()};
        default:
            return {true, BestPlot(edit.w, edit.h)};
    }
}

// Drags the piece in strokes until it stands on the tile, the finger lifted and put down again between strokes.
bool ScriptedPlayer::DragPreviewTo(Vec2 tile) {
    EditManager& edit = EditManager::Instance();
    HeadlessPlatform& platform = driver_.Platform();
    const auto screen = [](Vec2 pixel) { return Vec2{pixel.x, Display::kHeight - pixel.y}; };
    for (int correction = 0; correction < kMostCorrections; ++correction) {
        if (!edit.EidtTrans) return false;
        if (edit.PreviewColumn() == static_cast<int>(tile.x) && edit.PreviewRow() == static_cast<int>(tile.y)) {
            return true;
        }
        const Vec2 aim{tile.x * kTilePixels + kTilePixels / 2.0F, -(tile.y * kTilePixels + kTilePixels / 2.0F)};
        const Vec2 gap = (aim - edit.PreviewPoint()) / kPlacementDragFactor;
        // Canvas y grows upwards, pixels downwards.
        Vec2 left{gap.x, -gap.y};
        while (std::abs(left.x) > 0.01F || std::abs(left.y) > 0.01F) {
            const Vec2 stroke = glm::clamp(left, -kStrokeReach, kStrokeReach);
            platform.Post({PlatformEvent::Kind::kDown, screen(kStrokeFrom)});
            Wait(1);
            for (int step = 1; step <= kFramesAStroke; ++step) {
                const Vec2 finger = kStrokeFrom + stroke * (static_cast<float>(step) / kFramesAStroke);
                platform.Post({PlatformEvent::Kind::kMove, screen(finger)});
                Wait(1);
            }
            platform.Post({PlatformEvent::Kind::kUp, screen(kStrokeFrom + stroke)});
            Wait(1);
            left -= stroke;
        }
    }
    return edit.PreviewColumn() == static_cast<int>(tile.x) && edit.PreviewRow() == static_cast<int>(tile.y);
}

// Lays the road that a door still lacks, tile by tile, while the gold lasts.
bool ScriptedPlayer::LayRoads() {
    if (!Due(roads_at_, kRoadsEvery)) return false;
    const auto missing = MissingRoads();
    if (missing.empty() || SpareGold() < kGoldForRoads) return false;
    if (!OpenBuildCard(kRoadCard) || !IsOpen("EditUI")) return true;
    Wait(kAfterTapFrames);
    for (int laid = 0; laid < kMostRoadsAtOnce && IsOpen("EditUI"); ++laid) {
        const auto next = MissingRoads();
        if (next.empty() || SpareGold() < kGoldForRoads) break;
        if (!DragPreviewTo(next.front())) break;
        Wait(2);
        if (!TryClick("EditUI/R/ok")) break;
    }
    if (IsOpen("EditUI")) TryClick("EditUI/L/can");
    return true;
}

// What lies on the ground is tapped up, the nearest first, the view dragged to a few pieces beyond it; a window that a
// tap opens by the way ends the round, and the next round counts from its end.
bool ScriptedPlayer::PickUpLoot() {
    if (!Due(loot_at_, kLootEvery)) return false;
    const Ref<Node> map = Scene::FindOptional("MapRoot/map");
    if (!map) return false;
    // Where each piece lies on the map, and where that is in the world.
    std::vector<Vec2> lying;
    for (const auto& loot : FarmLogic::Instance().LootItemList) {
        if (loot->BDoing()) lying.push_back(Vec2(loot->Position()));
    }
    if (lying.empty()) return false;
    const auto world_of = [&](Vec2 local) { return map->WorldTransform() * local; };
    int taps = 0;
    int drags = 0;
    while (!lying.empty() && taps < kMostLootTaps) {
        const auto nearest = std::ranges::min_element(lying, {}, [&](Vec2 local) {
            const auto pixel = PixelOfWorld(world_of(local));
            return pixel ? glm::length(*pixel - kStrokeFrom) : std::numeric_limits<float>::max();
        });
        const Vec2 local = *nearest;
        lying.erase(nearest);
        if (!ShowsNow(world_of(local)) && drags++ >= kMostLootDrags) break;
        if (!TapMap(world_of(local))) continue;
        ++taps;
        if (StrayOpen()) break;
        std::erase_if(lying, [&](Vec2 other) { return glm::length(other - local) < kLootReach; });
    }
    loot_at_ = frame_ + kLootEvery;
    return taps > 0;
}

}  // namespace foothill
