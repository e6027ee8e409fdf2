#include "app/components.h"

#include "core/core_components.h"
#include "engine/engine.h"
#include "widgets/widget_components.h"

namespace foothill {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterWidgetComponents();
    RegisterCoreComponents();
}

}  // namespace foothill
