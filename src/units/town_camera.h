// The map camera of the town's scene, and what the maps ask of it; each does nothing while there is no camera.
#pragma once

#include <functional>

#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace foothill {

class GameCamera;

// Put on "MapRoot/Camera" at its first use; none while no scene has that node.
GameCamera* TownCamera();

// Follows `target`, at once when `jump`, else easing there.
void TownCameraFollow(Node& target, bool jump);
// Eases to `target`; `arrived` runs once it is there, at once when there is no camera, since none would ever arrive.
void TownCameraFlyTo(Node& target, std::function<void()> arrived);
void SetTownCameraColor(Color color);
void ResetTownCameraSize();
void SetTownCameraSize(float size);
// The camera's target size: map pixels per canvas unit, 1 while there is no camera.
float TownCameraSize();
// Where the camera looks, in map pixels from its target.
void SetTownCameraOffset(Vec2 offset);

}  // namespace foothill
