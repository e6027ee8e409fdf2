// The town screens' link to the house, the mine and the exploration map, the tank editor and the reel game.
#include "app/town_link_wiring.h"
#include "app/town_wiring.h"
#include "data/player/game_data.h"
#include "screens/battle/battle_main_ui.h"
#include "screens/house/fish_tank_ui.h"
#include "screens/house/house_main_ui.h"
#include "screens/mine/mine_main_ui.h"
#include "screens/town/main_ui.h"
#include "units/player.h"
#include "world/house/house_logic.h"
#include "world/mine/mine_logic.h"
#include "world/town/farm_logic.h"

namespace foothill {

// The town HUD gives way to the house's.
void TownWiring::OpenHouseHud() {
    MainUI::Instance().CloseUI();
    HouseMainUI::Open();
}

}  // namespace foothill
