// What the hero and system screens ask of the town's heroes and of the maps that are not the town, which they cannot
// see from here.
// Each operation does nothing until the game sets its port.
#pragma once

#include "data/enums.h"

namespace foothill {

class ScreensPort {
public:
    virtual ~ScreensPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static ScreensPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(ScreensPort* port);

    // Saves the mode's own file and goes back to the town from a mine, the house or the exploration map.
    virtual void LeaveForTown(EGameLogicType /*mode*/) {}
    // The hero of that unique id walking in the town, when there is one, goes back to idling.
    virtual void SetHeroIdle(int /*uid*/) {}
    // Opens the detail card of the town's hero of that unique id, when there is one.
    virtual void OpenHeroDetail(int /*uid*/) {}
};

}  // namespace foothill
