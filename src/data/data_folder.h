// Where the player's files live: a folder of their own inside the platform's data folder.
#pragma once

#include <filesystem>
#include <string_view>

namespace foothill {

// The path of a player file; with an empty name, the folder itself.
std::filesystem::path GetDataFilePath(std::string_view name);

}  // namespace foothill
