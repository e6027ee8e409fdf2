/*
 * Connects one settings slider to the handler that the layout picked. OnCreate puts a callback on
 * the slider, each change goes through Call, and the chosen handler reads the position back
 * through Value. OnCreate itself applies nothing.
 */
#include "ui/framework/slider_thumb_l.h"

#include "core/global_variable.h"
#include "engine/platform/prefs.h"
#include "ui/framework/framework_port.h"
#include "ui/framework/label_text.h"
#include "widgets/progress_bar.h"

namespace foothill {

namespace {

constexpr char kNumberLabel[] = "numx";
constexpr float kYulanScale = 1.5f;
constexpr float kYulanLeast = 1;
constexpr float kHudongScale = 0.2f;
constexpr float kHudongLeast = 0.35f;

}  // namespace

void SliderThumbL::Describe(Schema& schema) {
    schema.Add("slider", &SliderThumbL::slider)
        .Choice("handler", &SliderThumbL::handler,
                {"none", "BarChange", "BarChangeSpeed", "BarNumLabel", "YulanBar", "HudongBar"});
}

void SliderThumbL::OnCreate() {
    if (!slider || handler == Handler::kNone) return;
    // This replaces any callback the slider already had. The check on the reference makes a change
    // that comes after this component is gone do nothing.
    slider->on_change = [self = Ref<SliderThumbL>(*this)] {
        if (self) self->Call();
    };
}

void SliderThumbL::Call() {
    switch (handler) {
        case Handler::kNone:
            return;
        case Handler::kBarChange:
            BarChange();
            return;
        case Handler::kBarChangeSpeed:
            BarChangeSpeed();
            return;
        case Handler::kBarNumLabel:
            BarNumLabel();
            return;
        case Handler::kYulanBar:
            YulanBar();
            return;
        case Handler::kHudongBar:
            HudongBar();
            return;
    }
}

float SliderThumbL::Value() const {
    return slider ? slider->Value() : 0;
}

void SliderThumbL::BarChange() {
    // ReSetNormalSize is passed no value, so the zoom has to be stored before the call.
    Prefs::SetFloat(kCameraSizeKey, Value());
    FrameworkPort::Current().ReSetNormalSize();
}

void SliderThumbL::BarChangeSpeed() {
    Prefs::SetFloat(kSpeedKey, Value());
    // The cast drops the fraction before the base is added: with 100 to add, 0.257 gives 25 and a
    // speed of 255.
    GlobalVariable::PlayerMoveSpeed =
        kBaseMoveSpeed + static_cast<int>(Value() * static_cast<float>(GlobalVariable::PlayerAddMoveSpeed));
}

void SliderThumbL::BarNumLabel() {
    const int steps = slider ? slider->steps : 0;
    SetLabelText(Owner().Child(kNumberLabel), std::to_string(static_cast<int>(Value() * static_cast<float>(steps))));
}

void SliderThumbL::YulanBar() {
    // Slider values from 0 to 1 give sizes from 1 to 2.5; 0.5 gives 1.75.
    FrameworkPort::Current().SetCameraSize(Value() * kYulanScale + kYulanLeast);
}

void SliderThumbL::HudongBar() {
    FrameworkPort::Current().SetCameraSize(Value() * kHudongScale + kHudongLeast);
}

}  // namespace foothill
