// The hero and system screens' port: the HUD of the map mode in use and the town.
#pragma once

#include "screens/system/screens_port.h"

namespace foothill {

// Only the town is part of the game so far, so its HUD is the one in use; the other operations keep the port's own.
class ScreensWiring : public ScreensPort {
public:
    void HideHud() override;
    void ShowHud() override;
    void PauseHud() override;
    void UpdateTaskUI() override;
    void BackHome() override;
};

}  // namespace foothill
