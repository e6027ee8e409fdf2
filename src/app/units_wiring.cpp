#include "app/units_wiring.h"

#include "battle/battle_map_logic.h"
#include "data/player/game_data.h"
#include "units/animals.h"
#include "units/player.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/objects/build_item.h"
#include "world/town/farm_logic.h"
#include "world/town/map_manager.h"

namespace foothill {

Ref<Node> UnitsWiring::GetUnitParent() {
    return FarmLogic::Instance().GetUnitParent();
}

// Pets follow the avatar of the map that is shown, along that map's footprint trail.
std::shared_ptr<Player> UnitsWiring::GetPlayer() {
    switch (GameData::LogicType) {
        case EGameLogicType::mine:
            return MineLogic::Instance().myPlayer;
        case EGameLogicType::house:
            return HouseLogic::Instance().myPlayer;
        case EGameLogicType::battlemap:
            return BattleMapLogic::Instance().myPlayer;
        default:
            return FarmLogic::Instance().myPlayer;
    }
}

Vec3 UnitsWiring::GetPetPos(int index) {
    switch (GameData::LogicType) {
        case EGameLogicType::mine:
            return MineLogic::Instance().GetPetPos(index);
        case EGameLogicType::house:
            return HouseLogic::Instance().GetPetPos(index);
        case EGameLogicType::battlemap:
            return BattleMapLogic::Instance().GetPetPos(index);
        default:
            return FarmLogic::Instance().GetPetPos(index);
    }
}

bool UnitsWiring::BInScreen(Vec3 pixel) {
    return FarmLogic::Instance().BInScreen(pixel);
}

Vec3 UnitsWiring::GetHomePos() {
    return FarmLogic::Instance().GetHomePos();
}

int UnitsWiring::GetMapInfo(int row, int column) {
    return MapManager::Instance().GetMapInfo(row, column);
}

bool UnitsWiring::BAniCouldReach(int column, int row) {
    return MapManager::Instance().BAniCouldReach(column, row);
}

void UnitsWiring::CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero) {
    FarmLogic::Instance().CreateLootItem(itemId, count, drop, attacker, toHero);
}

std::vector<Vec3> UnitsWiring::AnimalPositions() {
    std::vector<Vec3> positions;
    for (const auto& animal : FarmLogic::Instance().AnimalList) positions.push_back(animal->Position());
    return positions;
}

std::vector<BuildingSpot> UnitsWiring::Buildings() {
    std::vector<BuildingSpot> spots;
    for (const auto& building : FarmLogic::Instance().BuildList) {
        spots.push_back({building->ID, {static_cast<float>(building->TileX()), static_cast<float>(building->TileY())}});
    }
    return spots;
}

float UnitsWiring::PulseScale() {
    return FarmLogic::Instance().ScaleValuePos3.x;
}

void UnitsWiring::RemoveAnimals(const MapItemBase& animal) {
    FarmLogic::Instance().RemoveAnimals(animal);
}

}  // namespace foothill
