/*
 * Answers the units' questions about the exploration map by forwarding each to the BattleMapLogic
 * singleton, and keeps no state.
 */
#include "app/units_wiring.h"

#include "battle/battle_map_logic.h"
#include "units/player.h"

namespace foothill {

Vec3 UnitsWiring::GetPetPos(int index) {
    return BattleMapLogic::Instance().GetPetPos(index);
}

std::shared_ptr<Player> UnitsWiring::GetPlayer() {
    return BattleMapLogic::Instance().myPlayer;
}

}  // namespace foothill
