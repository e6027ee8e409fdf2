// The game's program: its command line, the checks before the first frame, and the run.
#pragma once

#include <functional>
#include <memory>

#include "engine/platform/platform.h"

namespace foothill {

// Opens the window; throws with a clear message when there is no display.
using PlatformMaker = std::function<std::unique_ptr<Platform>(const PlatformFolders& folders)>;

// Answers the exit status: 0 after a quit or when only help or the version was asked for, 1 when the game could not
// start, 2 for a command line that it does not understand.
int GameMain(int argc, const char* const argv[], const PlatformMaker& make_platform);

}  // namespace foothill
