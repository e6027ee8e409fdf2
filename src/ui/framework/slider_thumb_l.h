// The handlers of the settings sliders. A layout names the one that its slider's change calls.
#pragma once

#include "engine/scene/schema.h"

namespace foothill {

class Slider;

class SliderThumbL : public Component {
public:
    enum class Handler { kNone, kBarChange, kBarChangeSpeed, kBarNumLabel, kYulanBar, kHudongBar };

    static void Describe(Schema& schema);

    static constexpr char kCameraSizeKey[] = "csize";
    static constexpr char kSpeedKey[] = "pspeed";
    static constexpr int kBaseMoveSpeed = 230;

    // Stores the zoom and lets the game camera take it.
    void BarChange();
    // Stores the speed and sets the player's: 230 to 330.
    void BarChangeSpeed();
    // The child "numx" shows the value times the number of steps.
    void BarNumLabel();
    void YulanBar();
    void HudongBar();

    Ref<Slider> slider;
    Handler handler = Handler::kNone;

private:
    void OnCreate() override;
    void Call();
    float Value() const;
};

}  // namespace foothill
