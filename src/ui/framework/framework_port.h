// What the screen framework asks of the layers above it. Each operation does nothing until the game sets its port.
#pragma once

namespace foothill {

class FrameworkPort {
public:
    virtual ~FrameworkPort() = default;

    // The port in use; the one that does nothing when the game set none.
    static FrameworkPort& Current();
    // The game keeps the port alive for as long as it is set; none restores the one that does nothing.
    static void Set(FrameworkPort* port);

    // The game camera takes its normal size again from the stored preference.
    virtual void ReSetNormalSize() {}
    // The game camera eases to this size.
    virtual void SetCameraSize(float /*size*/) {}
    // Whether the town is in its placement or arrange mode.
    virtual bool IsTownEditing() { return false; }
};

}  // namespace foothill
