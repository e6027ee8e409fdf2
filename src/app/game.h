// What the game shows once the engine runs.
#pragma once

namespace foothill {

// Registers every component and opens the first screen.
void StartGame();

// Opens the layout that shows every widget. Answers whether it could.
bool ShowSampleLayout();

}  // namespace foothill
