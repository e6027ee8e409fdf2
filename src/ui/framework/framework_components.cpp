/*
 * Registers the framework's shaders, then its component types under the names that layouts use,
 * and last puts the frame animation and touch rules in force. The blur shader has to be registered
 * before the first backdrop is captured: ZelUIBlur looks it up by name, and without it logs an
 * error and makes no picture.
 */
#include "ui/framework/framework_components.h"

#include "engine/draw/shader.h"
#include "engine/scene/schema.h"
#include "ui/framework/blur_backdrop.h"
#include "ui/framework/floating_text_widget.h"
#include "ui/framework/frame_animation_rules.h"
#include "ui/framework/label_effects.h"
#include "ui/framework/material_effects.h"
#include "ui/framework/rich_label.h"
#include "ui/framework/scene_fitting.h"
#include "ui/framework/slider_thumb_l.h"
#include "ui/framework/touch_feedback.h"
#include "ui/framework/ui_binding_base.h"
#include "ui/framework/ui_currency_collect.h"
#include "ui/framework/ui_motion_effects.h"
#include "ui/framework/ui_scale_size_for_pad.h"
#include "ui/framework/ui_visibility_effects.h"

namespace foothill {

void RegisterFrameworkComponents() {
    // The shaders that the backdrops and the rings are made on.
    Shader::Add({ZelUIBlur::kBlurShader, ShaderPass::kBoxBlur, Blend::kNone});
    // Takes the name from the class that uses it, so the registration and the lookup can't drift
    // apart in spelling.
    Shader::Add({LineRender_Circle::kAdditiveShader, ShaderPass::kBlend, Blend::kAdd});
    // The string is the name a layout knows, separate from the C++ type: renaming a class leaves
    // layouts working as long as its string stays, while changing the string breaks those that use
    // it.
    RegisterComponent<ClosesPanel>("ClosesPanel");
    RegisterComponent<UIScaleSizeForPad>("UIScaleSizeForPad");
    RegisterComponent<DelayShowmono>("DelayShowmono");
    RegisterComponent<ShowWaitTime>("ShowWaitTime");
    RegisterComponent<HideWaitTime>("HideWaitTime");
    RegisterComponent<UIBlinkMono>("UIBlinkMono");
    RegisterComponent<RandomFaceMono>("RandomFaceMono");
    RegisterComponent<RandomShake>("RandomShake");
    RegisterComponent<UIButtonPosition>("UIButtonPosition");
    RegisterComponent<UICurrencyCollect>("UICurrencyCollect");
    RegisterComponent<SliderThumbL>("SliderThumbL");
    RegisterComponent<FloatingTextWidget>("FloatingTextWidget");
    RegisterComponent<UILabelCount>("UILabelCount");
    RegisterComponent<UILabelLoadingEffect>("UILabelLoadingEffect");
    RegisterComponent<UILabelTimeCount>("UILabelTimeCount");
    RegisterComponent<UILabelTimeUpDownCount>("UILabelTimeUpDownCount");
    RegisterComponent<LabelWaveEffectMono>("LabelWaveEffectMono");
    RegisterComponent<ShadowLabelEffect>("ShadowLabelEffect");
    RegisterComponent<ELabel>("ELabel");
    RegisterComponent<UIBulletScreenMono>("UIBulletScreenMono");
    RegisterComponent<ZelUIBlur>("ZelUIBlur");
    // This is the half that acts when its widget is enabled; ZelUIBlur above holds only static
    // functions and the shared material.
    RegisterComponent<ZelUIBlurHelper>("ZelUIBlurHelper");
    RegisterComponent<ChangeMatColor>("ChangeMatColor");
    RegisterComponent<MeshOverlay>("MeshOverlay");
    RegisterComponent<UIFixSceneSprite>("UIFixSceneSprite");
    RegisterComponent<TovUIRenderQueue>("TovUIRenderQueue");
    RegisterComponent<LineRender_Circle>("LineRender_Circle");
    UseGameFrameAnimationRules();
    UseTouchFeedback();
}

}  // namespace foothill
