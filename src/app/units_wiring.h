// The units' port: the avatar and the pets' trail of the exploration map.
#pragma once

#include "units/units_port.h"

namespace foothill {

class UnitsWiring : public UnitsPort {
public:
    Vec3 GetPetPos(int index) override;
    std::shared_ptr<Player> GetPlayer() override;
};

}  // namespace foothill
