#include "app/units_wiring.h"

#include "app/town_wiring.h"
#include "world/town/farm_logic.h"

namespace foothill {

Ref<Node> UnitsWiring::GetUnitParent() {
    return FarmLogic::Instance().GetUnitParent();
}

std::shared_ptr<Player> UnitsWiring::GetPlayer() {
    return TownWiring::Avatar();
}

}  // namespace foothill
