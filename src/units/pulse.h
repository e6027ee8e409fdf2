// A size that swells and shrinks by a fixed step each frame, between two bounds, to draw the eye: what is ready to
// collect in the town, and the drone.
#pragma once

namespace foothill {

// Grows `value` by `step` while `rising` is 1 and shrinks it while it is 0, turning once it passes `top` or `bottom`.
inline void StepPulse(float& value, float& rising, float step, float bottom, float top) {
    if (rising == 1) {
        value += step;
        if (value > top) rising = 0;
    } else {
        value -= step;
        if (value < bottom) rising = 1;
    }
}

}  // namespace foothill
