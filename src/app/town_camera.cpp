#include "app/town_camera.h"

#include "core/global_scripts.h"
#include "units/game_camera.h"

namespace foothill {

// The shared references are looked for again while they have no camera, since the town's scene loads after the first.
GameCamera* TownCamera() {
    GlobalScripts& scripts = GlobalScripts::Instance();
    if (!scripts.mGameCamera) scripts.Reset();
    return dynamic_cast<GameCamera*>(scripts.mGameCamera.Pointer());
}

}  // namespace foothill
