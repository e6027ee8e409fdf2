/*
 * Ties each widget class to the string by which layouts ask for it. It is one flat run of
 * registrations with no state of its own, so a component that layouts should be able to name needs
 * its include above and its line below.
 */
#include "widgets/widget_components.h"

#include "engine/scene/schema.h"
#include "widgets/anchor.h"
#include "widgets/button.h"
#include "widgets/drag_drop.h"
#include "widgets/frame_animation_widget.h"
#include "widgets/grid.h"
#include "widgets/input_field.h"
#include "widgets/label_widget.h"
#include "widgets/panel.h"
#include "widgets/progress_bar.h"
#include "widgets/scroll_view.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/tween.h"
#include "widgets/typewriter_widget.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"
#include "widgets/ui_texture.h"

namespace foothill {

// The strings are separate from the class names: a class can be renamed freely, but changing a
// string breaks the layouts that use it.
void RegisterWidgetComponents() {
    RegisterComponent<Panel>("Panel");
    RegisterComponent<Sprite>("Sprite");
    RegisterComponent<UITexture>("UITexture");
    // The one entry whose string differs from its class: layouts write Label, not LabelWidget.
    RegisterComponent<LabelWidget>("Label");
    RegisterComponent<Touch>("Touch");
    RegisterComponent<Button>("Button");
    RegisterComponent<Grid>("Grid");
    RegisterComponent<ScrollView>("ScrollView");
    RegisterComponent<ProgressBar>("ProgressBar");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<InputField>("InputField");
    RegisterComponent<DragDropItem>("DragDropItem");
    RegisterComponent<TweenAlpha>("TweenAlpha");
    RegisterComponent<TweenPosition>("TweenPosition");
    RegisterComponent<TweenScale>("TweenScale");
    RegisterComponent<TweenRotation>("TweenRotation");
    RegisterComponent<TweenColor>("TweenColor");
    RegisterComponent<TweenWidth>("TweenWidth");
    RegisterComponent<FrameAnimationWidget>("FrameAnimationWidget");
    RegisterComponent<TypewriterWidget>("TypewriterWidget");
    RegisterComponent<Anchor>("Anchor");
    RegisterComponent<UIRoot>("UIRoot");
    RegisterComponent<UICamera>("UICamera");
}

}  // namespace foothill
