// What the game shows once the engine runs.
#pragma once

namespace foothill {

// Registers every component, wires the ports and loads the first scene, from which the boot runs.
void StartGame();

// Opens the layout that shows every widget, for looking at the kit. Answers whether it could.
bool ShowSampleLayout();

}  // namespace foothill
