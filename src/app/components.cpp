#include "app/components.h"

#include "engine/engine.h"

namespace foothill {

void RegisterComponents() {
    RegisterEngineComponents();
}

}  // namespace foothill
