// What the hero and system screens ask of the town, the maps and the HUDs, which they cannot see from here.
// Each operation does nothing until the game sets its port.
#pragma once

#include "data/enums.h"
#include "engine/scene/node.h"

namespace foothill {

class ScreensPort {
public:
    virtual ~ScreensPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static ScreensPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(ScreensPort* port);

    // The HUD of the map mode in use.
    virtual void HideHud() {}
    virtual void ShowHud() {}
    // Saves the player state and the town while the town HUD exists, before something closes it.
    virtual void PauseHud() {}
    virtual void UpdateTaskUI() {}
    // Where the coins of a payment fly to: the top bar's gold icon. None while there is no top bar.
    virtual Ref<Node> GoldTarget() { return nullptr; }

    // Puts the player on the home spot of the town.
    virtual void BackHome() {}
    // Saves the mode's own file and goes back to the town from a mine, the house or the exploration map.
    virtual void LeaveForTown(EGameLogicType /*mode*/) {}
    // Farm plots place themselves again after the render quality changed.
    virtual void ReplacePlots() {}
    // The joystick on screen, if any, keeps where it stands as its fixed place.
    virtual void FixJoystickHere() {}
};

}  // namespace foothill
