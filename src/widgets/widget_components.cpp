#include "widgets/widget_components.h"

#include "engine/scene/schema.h"
#include "widgets/anchor.h"
#include "widgets/button.h"
#include "widgets/label.h"
#include "widgets/panel.h"
#include "widgets/sprite.h"
#include "widgets/touch.h"
#include "widgets/ui_camera.h"
#include "widgets/ui_root.h"
#include "widgets/ui_texture.h"

namespace foothill {

void RegisterWidgetComponents() {
    RegisterComponent<Panel>("Panel");
    RegisterComponent<Sprite>("Sprite");
    RegisterComponent<UITexture>("UITexture");
    RegisterComponent<Label>("Label");
    RegisterComponent<Touch>("Touch");
    RegisterComponent<Button>("Button");
    RegisterComponent<Anchor>("Anchor");
    RegisterComponent<UIRoot>("UIRoot");
    RegisterComponent<UICamera>("UICamera");
}

}  // namespace foothill
