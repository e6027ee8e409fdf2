// Where the game keeps the player's saves and preferences when it is not told.
#pragma once

#include <filesystem>

namespace foothill::inline engine {

// The "foothill" folder in the user's data folder, by the usual desktop rules. It may not exist yet.
std::filesystem::path UserDataFolder();

}  // namespace foothill::inline engine
