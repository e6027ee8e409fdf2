// The game's rules for every frame animation: all stand still while the town is being edited, and on the
// exploration map a run that ends leaves no picture instead of stopping.
#pragma once

#include "widgets/frame_animation_widget.h"

namespace foothill {

class GameFrameAnimationRules : public FrameAnimationPort {
public:
    bool IsHeld() override;
    bool BlanksAtEnd() override;
};

// Puts the rules in force for the rest of the run.
void UseGameFrameAnimationRules();

}  // namespace foothill
