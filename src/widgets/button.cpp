/*
 * Remembers the scale before a press and the colours before greying, so that both can be put back
 * exactly.
 */
#include "widgets/button.h"

#include "engine/scene/schema.h"
#include "widgets/widget.h"

namespace foothill {
namespace {

// A tint can only darken a picture, so a white-tinted one is shaded as well as drained of the tint's colour.
constexpr float kDisabledShade = 0.6f;

Color Grey(Color color) {
    // The weights add up to 1, so white becomes 0.6 in each channel; alpha is kept.
    const float light = (color.r * 0.3f + color.g * 0.59f + color.b * 0.11f) * kDisabledShade;
    return {light, light, light, color.a};
}

}  // namespace

void Button::Describe(Schema& schema) {
    Touch::Describe(schema);
    schema.Carry(&Button::ButtonDataID);
}

void Button::SetDisabled(bool disabled) {
    if (disabled == disabled_) return;
    disabled_ = disabled;
    if (disabled) {
        // A button disabled while held springs back at once.
        Release();
        for (const Ref<Widget>& widget : Owner().GetAllBelow<Widget>()) {
            greyed_.emplace_back(widget, widget->GetColor());
            widget->SetColor(Grey(widget->GetColor()));
        }
        return;
    }
    for (const auto& [widget, color] : greyed_) {
        // A widget may have been destroyed while the button was disabled, so each reference is
        // tested.
        if (widget) widget->SetColor(color);
    }
    greyed_.clear();
}

void Button::OnPointerPress(bool pressed, Vec2 canvas) {
    Touch::OnPointerPress(pressed, canvas);
    if (!pressed) return Release();
    // A second press without a release must not record the shrunken scale as the resting one, or
    // the button would stay small.
    if (disabled_ || shrunk_) return;
    shrunk_ = true;
    rest_scale_ = Owner().Scale();
    Owner().SetScale(rest_scale_ * kPressedScale);
}

void Button::OnDisable() {
    Touch::OnDisable();
    Release();
}

void Button::Release() {
    if (!shrunk_) return;
    shrunk_ = false;
    Owner().SetScale(rest_scale_);
}

}  // namespace foothill
