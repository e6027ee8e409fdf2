// The units' port: where on the active map the units stand.
#pragma once

#include "units/units_port.h"

namespace foothill {

class UnitsWiring : public UnitsPort {
public:
    // The town's unit parent, which the town's scene holds; none before that scene has loaded.
    Ref<Node> GetUnitParent() override;
};

}  // namespace foothill
