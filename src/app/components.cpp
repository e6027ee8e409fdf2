/*
 * Gathers the component registrations of the engine, the widgets, the core, the screen framework,
 * the units and the world behind one call, which ends with the screens.
 */
#include "app/components.h"

#include "app/screen_registry.h"
#include "core/core_components.h"
#include "engine/engine.h"
#include "ui/framework/framework_components.h"
#include "units/units_components.h"
#include "widgets/widget_components.h"
#include "world/world_components.h"

namespace foothill {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterWidgetComponents();
    RegisterCoreComponents();
    RegisterFrameworkComponents();
    RegisterUnitComponents();
    RegisterWorldComponents();
    RegisterScreens();
}

}  // namespace foothill
