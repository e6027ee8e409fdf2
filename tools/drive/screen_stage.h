// The scene that a screen's stage sets up first: the first scene's UI root over a patch of grass, the deliveries and
// timers running, and the tables and texts loaded, without starting the game.
#pragma once

#include <string>

namespace foothill {

class Driver;
class UILogicBase;

void SetUpScreens(Driver& driver);

// Sets up the screens, then opens the screen by its name, bound to `logic` whether or not the registry knows it,
// and runs `frames` frames.
void StageScreen(Driver& driver, const std::string& name, UILogicBase& logic, int frames = 2);

}  // namespace foothill
