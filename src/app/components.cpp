#include "app/components.h"

#include "core/core_components.h"
#include "engine/engine.h"

namespace foothill {

void RegisterComponents() {
    RegisterEngineComponents();
    RegisterCoreComponents();
}

}  // namespace foothill
