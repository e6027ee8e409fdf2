// What the units ask of the exploration map, which lives above them. Each operation does nothing until the game sets
// its port.
#pragma once

#include <memory>

#include "engine/base/math.h"

namespace foothill {

class Player;

class UnitsPort {
public:
    virtual ~UnitsPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static UnitsPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(UnitsPort* port);

    // The trail point that pet slot `index` stands on in the exploration map.
    virtual Vec3 GetPetPos(int /*index*/) { return Vec3(0); }
    // The exploration map's avatar, none while it has none.
    virtual std::shared_ptr<Player> GetPlayer() { return nullptr; }
};

}  // namespace foothill
