// The click sound and the ring that answers a touch, which the widgets ask the game for.
#pragma once

#include "widgets/widget_port.h"

namespace foothill {

class TouchFeedback : public WidgetPort {
public:
    static constexpr char kClickSound[] = "ui_dianji_soundpkg";
    static constexpr char kEffectLayout[] = "BuildResData/ResUI/UIPKG/TouchEffect_uipkg";
    static constexpr char kHolder[] = "UIRoot_uipkg/Camera/UIParent/MaskUI";
    static constexpr float kLifetime = 0.4f;

    void PlayClickSound() override;
    // A short ring under the finger, above every screen.
    void ShowTouchEffect(Vec2 canvas) override;
};

// Puts the sound and the ring in force for the rest of the run.
void UseTouchFeedback();

}  // namespace foothill
