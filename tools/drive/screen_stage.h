// The scene that a screen's stage sets up first: the first scene's UI root over a patch of grass, the deliveries and
// timers running, and the tables and texts loaded, without starting the game and with no town under the screens.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace foothill {

class Driver;
class UILogicBase;

void SetUpScreens(Driver& driver);

// Takes away the screens' patch of grass and lays the town's map root in its place; answers the map root.
Node& LayTownMap();

// Sets up the screens, then opens the screen by its name, bound to `logic` whether or not the registry knows it,
// and runs `frames` frames.
void StageScreen(Driver& driver, const std::string& name, UILogicBase& logic, int frames = 2);

}  // namespace foothill
