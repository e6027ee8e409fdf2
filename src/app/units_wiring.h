// The units' port: where on the active map the units stand.
#pragma once

#include "units/units_port.h"

namespace foothill {

class UnitsWiring : public UnitsPort {
public:
    // The town's, the only map of the game so far.
    Ref<Node> GetUnitParent() override;
    std::shared_ptr<Player> GetPlayer() override;
};

}  // namespace foothill
