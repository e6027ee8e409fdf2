/*
 * Forwards the units' questions about their surroundings to the logic that runs each map. Callers
 * go through Current, which returns the replacement if one is set and the built-in map otherwise.
 * Only the pet trail and the avatar depend on GameData::LogicType; the other answers come from the
 * town's FarmLogic or from MapManager whichever map is shown.
 */
#include "units/units_map.h"

#include "data/player/game_data.h"
#include "units/animals.h"
#include "units/player.h"
#include "units/units_port.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {
namespace {

// Not owned; null selects the built-in map.
UnitsMap* replaced = nullptr;

}  // namespace

UnitsMap& UnitsMap::Current() {
    static UnitsMap own;
    // Chosen anew on each call, so a reference kept from before Replace still points to the
    // earlier map.
    return replaced ? *replaced : own;
}

void UnitsMap::Replace(UnitsMap* map) {
    replaced = map;
}

// The town's, the only map of the game so far.
Ref<Node> UnitsMap::GetUnitParent() {
    return FarmLogic::Instance().GetUnitParent();
}

// Pets follow the avatar of the map that is shown, along that map's footprint trail.
Vec3 UnitsMap::GetPetPos(int index) {
    switch (GameData::LogicType) {
        case EGameLogicType::mine:
            return MineLogic::Instance().GetPetPos(index);
        case EGameLogicType::house:
            return HouseLogic::Instance().GetPetPos(index);
        case EGameLogicType::battlemap:
            return UnitsPort::Current().GetPetPos(index);
        default:
            // The town, and each type without a case above, lands here.
            return FarmLogic::Instance().GetPetPos(index);
    }
}

std::shared_ptr<Player> UnitsMap::GetPlayer() {
    if (GameData::LogicType == EGameLogicType::battlemap) return UnitsPort::Current().GetPlayer();
    // Mine and house have no branch of their own, unlike in GetPetPos.
    return FarmLogic::GetPlayer();
}

bool UnitsMap::BInScreen(Vec3 pixel) {
    return FarmLogic::Instance().BInScreen(pixel);
}

Vec3 UnitsMap::GetHomePos() {
    return FarmLogic::Instance().GetHomePos();
}

int UnitsMap::GetMapInfo(int row, int column) {
    return MapManager::Instance().GetMapInfo(row, column);
}

bool UnitsMap::BAniCouldReach(int column, int row) {
    // Column comes first here but row comes first in GetMapInfo, and both are ints, so a swap
    // compiles: column 5, row 2 is (5, 2) here and (2, 5) there.
    return MapManager::Instance().BAniCouldReach(column, row);
}

void UnitsMap::CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero) {
    FarmLogic::Instance().CreateLootItem(itemId, count, drop, attacker, toHero);
}

std::vector<Vec3> UnitsMap::AnimalPositions() {
    // The positions are copied, so the result does not follow animals that move or leave later.
    std::vector<Vec3> positions;
    for (const auto& animal : FarmLogic::Instance().AnimalList) positions.push_back(animal->Position());
    return positions;
}

std::vector<BuildingSpot> UnitsMap::Buildings() {
    std::vector<BuildingSpot> spots;
    for (const auto& building : FarmLogic::Instance().BuildList) {
        spots.push_back({building->ID, {static_cast<float>(building->TileX()), static_cast<float>(building->TileY())}});
    }
    return spots;
}

float UnitsMap::PulseScale() {
    return FarmLogic::Instance().ScaleValuePos3.x;
}

void UnitsMap::RemoveAnimals(const MapItemBase& animal) {
    FarmLogic::Instance().RemoveAnimals(animal);
}

}  // namespace foothill
