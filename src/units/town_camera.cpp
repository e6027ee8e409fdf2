/*
 * Passes the maps' requests on to the town's camera. Each function asks TownCamera for the camera
 * again and keeps no pointer of its own, so a camera that goes away or arrives later is noticed at
 * the next call.
 */
#include "units/town_camera.h"

#include "core/global_scripts.h"
#include "units/game_camera.h"

namespace foothill {

// The shared references are looked for again while they have no camera, since the town's scene loads after the first.
GameCamera* TownCamera() {
    GlobalScripts& scripts = GlobalScripts::Instance();
    if (!scripts.mGameCamera) scripts.Reset();
    // A camera of another type gives null here too, and callers treat that as no camera.
    return dynamic_cast<GameCamera*>(scripts.mGameCamera.Pointer());
}

void TownCameraFollow(Node& target, bool jump) {
    if (GameCamera* camera = TownCamera()) camera->SetTarget(target, jump);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the camera keeps it.
void TownCameraFlyTo(Node& target, std::function<void()> arrived) {
    GameCamera* camera = TownCamera();
    if (!camera) {
        if (arrived) arrived();
        return;
    }
    camera->SetTarget(target, false);
    // There is one slot for the action, so a new flight overwrites an action still waiting in it.
    camera->MoveEndAction = std::move(arrived);
}

void SetTownCameraColor(Color color) {
    if (GameCamera* camera = TownCamera()) camera->SetCameraColor(color);
}

void ResetTownCameraSize() {
    if (GameCamera* camera = TownCamera()) camera->ReSetNormalSize();
}

void SetTownCameraSize(float size) {
    if (GameCamera* camera = TownCamera()) camera->size = size;
}

float TownCameraSize() {
    const GameCamera* camera = TownCamera();
    return camera ? camera->size : 1;
}

void SetTownCameraOffset(Vec2 offset) {
    if (GameCamera* camera = TownCamera()) {
        // The cast cuts towards zero: 2.7 becomes 2 and -2.7 becomes -2.
        camera->OffX = static_cast<int>(offset.x);
        camera->OffY = static_cast<int>(offset.y);
    }
}

}  // namespace foothill
