// What the mine asks of the screens: its HUD, the town's HUD and the fade between them.
#pragma once

#include "world/mine/mine_logic.h"

namespace foothill {

class MineWiring : public MinePort {
public:
    void OpenMineHud() override;
    void CloseMineHud() override;
    void OpenTownHud() override;
    void CloseTownHud() override;
};

}  // namespace foothill
