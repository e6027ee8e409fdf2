/*
 * SecondChance picks a rule by piece type and answers it by scanning FarmLogic's building list,
 * while BridgeSpotInGrid needs just the grid's size; neither keeps state between calls. The chest
 * rule compares anchor tiles alone. The sprinkler rule finds a field by its square, then also asks
 * the town map for the ground value and the other buildings for their footprints.
 */
#include "world/edit/placement_rules.h"

#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

constexpr int kFieldSquare = 4;

// Matches the anchor tile alone: a building that merely covers the tile with its footprint does
// not count.
bool StandsOn(const BuildItem& build, EBuildType type, int column, int row, const BuildItem* except) {
    return &build != except && build.buildType == type && build.TileX() == column && build.TileY() == row;
}

bool AnyOn(EBuildType type, int column, int row, const BuildItem* except) {
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (StandsOn(*build, type, column, row, except)) return true;
    }
    return false;
}

bool ChestOnBridge(int column, int row, const BuildItem* except) {
    // `except` drops out of both scans, so a chest being moved may go back to the bridge tile it
    // already stands on.
    return AnyOn(EBuildType_qiao, column, row, except) && !AnyOn(EBuildType_baoxiang, column, row, except);
}

// Only fields (and the paths that no footprint counts) may stand where a sprinkler goes: the field's square reaches a
// column and a row past the field itself, where another building or land not owned may lie.
bool OnlyFieldsAt(int column, int row, const BuildItem* except) {
    // GetMapInfo takes the row first, the reverse of this function's own parameters.
    if (MapManager::Instance().GetMapInfo(row, column) < kTileGround) return false;
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build.get() == except || build->buildType == EBuildType_farm || build->buildType == EBuildType_path)
            continue;
        if (build->Covers(column, row)) return false;
    }
    return true;
}

bool SprinklerInField(int column, int row, const BuildItem* except) {
    for (const auto& build : FarmLogic::Instance().BuildList) {
        if (build->buildType != EBuildType_farm) continue;
        const int x = build->TileX();
        const int y = build->TileY();
        // Half-open on both axes: a field at column 10, row 20 holds columns 10 to 13 and rows 20
        // to 23.
        const bool inSquare = column >= x && column < x + kFieldSquare && row >= y && row < y + kFieldSquare;
        if (!inSquare) continue;
        if (column == x && row == y + 1) return false;
        return !AnyOn(EBuildType_sashuiqi, column, row, except) && OnlyFieldsAt(column, row, except);
    }
    return false;
}

}  // namespace

bool BridgeSpotInGrid(int column, int row) {
    return row >= 1 && row < kTownRows && column >= 1 && column < kTownColumns;
}

bool SecondChance(EBuildType type, int column, int row, const BuildItem* except) {
    if (type == EBuildType_baoxiang) return ChestOnBridge(column, row, except);
    if (type == EBuildType_sashuiqi) return SprinklerInField(column, row, except);
    return false;
}

}  // namespace foothill
