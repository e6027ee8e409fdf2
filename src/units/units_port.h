// What the units ask of the maps above them. Each operation does nothing until the game sets its port.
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

class UnitsPort {
public:
    virtual ~UnitsPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static UnitsPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(UnitsPort* port);

    // The node under which every unit of the active map stands ("MapRoot/map/unit").
    virtual Ref<Node> GetUnitParent() { return nullptr; }
    // The trail point that pet slot `index` stands on in the active map.
    virtual Vec3 GetPetPos(int /*index*/) { return Vec3(0); }
    // The avatar of the active map, none while it has none.
    virtual std::shared_ptr<Player> GetPlayer() { return nullptr; }

    // The town, as its animals need it.
    virtual bool BInScreen(Vec3 /*pixel*/) { return false; }
    virtual Vec3 GetHomePos() { return Vec3(0); }
    // The tile state at (row, column): 0 outside the owned land.
    virtual int GetMapInfo(int /*row*/, int /*column*/) { return 0; }
    virtual bool BAniCouldReach(int /*column*/, int /*row*/) { return false; }
    virtual void CreateLootItem(int /*itemId*/, int /*count*/, Vec3 /*drop*/, Vec3 /*attacker*/, bool /*toHero*/) {}
    virtual std::vector<Vec3> AnimalPositions() { return {}; }
    virtual std::vector<BuildingSpot> Buildings() { return {}; }
    // The shared pulse of ready icons.
    virtual float PulseScale() { return 1; }
    virtual void RemoveAnimals(const MapItemBase& /*animal*/) {}
};

}  // namespace foothill
