/*
 * Registers the slime's component under the name that layouts use for it.
 */
#include "screens/system/system_components.h"

#include "engine/scene/schema.h"
#include "screens/system/logo_ui.h"

namespace foothill {

void RegisterSystemScreenComponents() {
    RegisterComponent<LogoMono>("LogoMono");
}

}  // namespace foothill
