// The map camera of the town's scene, as the wiring reaches it.
#pragma once

namespace foothill {

class GameCamera;

// Put on "MapRoot/Camera" at its first use; none while no scene has that node.
GameCamera* TownCamera();

}  // namespace foothill
