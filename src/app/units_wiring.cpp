#include "app/units_wiring.h"

#include "world/town/farm_logic.h"

namespace foothill {

Ref<Node> UnitsWiring::GetUnitParent() {
    return FarmLogic::Instance().GetUnitParent();
}

}  // namespace foothill
