/*
 * Passes the framework's camera requests on to the town camera, dropping them while there is none,
 * and counts the town as being edited in either of two FarmLogic states.
 */
#include "app/framework_wiring.h"

#include "units/game_camera.h"
#include "units/town_camera.h"
#include "world/town/farm_logic.h"

namespace foothill {

void FrameworkWiring::ReSetNormalSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

void FrameworkWiring::SetCameraSize(float size) {
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

bool FrameworkWiring::IsTownEditing() {
    const EFarmState state = FarmLogic::Instance().FarmState;
    return state == EFarmState_EditBuildItem || state == EFarmState_Bianji;
}

}  // namespace foothill
