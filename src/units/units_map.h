// The map that the units stand on, as they see it: their parent node, the ground they walk, the avatar and its
// trail, and what else stands there. The maps answer it themselves; a test of the units alone puts its own in place.
#pragma once

#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace foothill {

class Player;
class MapItemBase;

// A building as the animals see it: what it is and where it stands.
struct BuildingSpot {
    int id = 0;
    Vec2 tile{0};
};

class UnitsMap {
public:
    virtual ~UnitsMap() = default;

    // The one in use: a test's, or else the maps' own.
    static UnitsMap& Current();
    // The caller keeps `map` alive while it is in place; none puts the maps' own back.
    static void Replace(UnitsMap* map);

    // The node under which every unit of the active map stands ("MapRoot/map/unit").
    virtual Ref<Node> GetUnitParent();
    // The trail point that pet slot `index` stands on in the active map.
    virtual Vec3 GetPetPos(int index);
    // The avatar of the active map, none while it has none.
    virtual std::shared_ptr<Player> GetPlayer();

    // The town, as its animals need it.
    virtual bool BInScreen(Vec3 pixel);
    virtual Vec3 GetHomePos();
    // The tile state at (row, column): 0 outside the owned land.
    virtual int GetMapInfo(int row, int column);
    virtual bool BAniCouldReach(int column, int row);
    virtual void CreateLootItem(int itemId, int count, Vec3 drop, Vec3 attacker, bool toHero);
    virtual std::vector<Vec3> AnimalPositions();
    virtual std::vector<BuildingSpot> Buildings();
    // The shared pulse of ready icons.
    virtual float PulseScale();
    virtual void RemoveAnimals(const MapItemBase& animal);
};

}  // namespace foothill
