/*
 * Ties three component types to the names that layouts use; this must run before a layout naming
 * one of them is built.
 */
#include "screens/town/town_components.h"

#include "engine/scene/schema.h"
#include "screens/town/build_ui.h"
#include "screens/town/ui_broadcast_mono.h"
#include "screens/town/unbound_notice.h"

namespace foothill {

void RegisterTownScreenComponents() {
    RegisterComponent<UIBroadcastMono>("UIBroadcastMono");
    RegisterComponent<BuildUIMono>("BuildUIMono");
    RegisterComponent<UnboundNotice>("UnboundNotice");
}

}  // namespace foothill
