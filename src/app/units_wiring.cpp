#include "app/units_wiring.h"

#include "core/logic_steps.h"
#include "engine/scene/scene.h"

namespace foothill {

Ref<Node> UnitsWiring::GetUnitParent() {
    return Scene::Find(LogicMainScene::kUnitRootPath);
}

}  // namespace foothill
