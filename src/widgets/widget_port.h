// What the widgets ask of the game: the click sound and the touch effect. Both do nothing until the game sets a port.
#pragma once

#include "engine/base/math.h"

namespace foothill {

class WidgetPort {
public:
    virtual ~WidgetPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static WidgetPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(WidgetPort* port);

    virtual void PlayClickSound() {}
    // `canvas` is where the finger came down, in canvas units from the centre.
    virtual void ShowTouchEffect(Vec2 /*canvas*/) {}
};

}  // namespace foothill
