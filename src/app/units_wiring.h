// The units' port: where on the active map the units stand, and what the town offers its animals.
#pragma once

#include "units/units_port.h"

namespace foothill {

class UnitsWiring : public UnitsPort {
public:
    // The town's, the only map of the game so far.
    Ref<Node> GetUnitParent() override;
    std::shared_ptr<Player> GetPlayer() override;
    // The town keeps no footprint trail, so every pet stands beside the avatar.
    Vec3 GetPetPos(int index) override;
    bool BInScreen(Vec3 pixel) override;
    Vec3 GetHomePos() override;
    int GetMapInfo(int row, int column) override;
    bool BAniCouldReach(int column, int row) override;
    void CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero) override;
    std::vector<Vec3> AnimalPositions() override;
    std::vector<BuildingSpot> Buildings() override;
    float PulseScale() override;
    void RemoveAnimals(const MapItemBase& animal) override;
};

}  // namespace foothill
