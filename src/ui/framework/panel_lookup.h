// Finding a screen's panel under the UI parent by the screen's type, for screens that act on whether another is open.
#pragma once

#include "engine/scene/node.h"
#include "ui/framework/ui_logic_type.h"

namespace foothill {

// Whether the panel of that screen is there, also while it is hidden or fading out.
bool PanelExists(EUILogicType type);
Ref<Node> FindPanel(EUILogicType type);
// Whether the panel is in its closing fade, after which it goes.
bool PanelFadesOut(EUILogicType type);

}  // namespace foothill
