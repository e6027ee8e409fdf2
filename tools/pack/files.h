// Reading, writing and listing whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace foothill::pack {

using Path = std::filesystem::path;

std::string ReadFile(const Path& file);

// Makes the folders on the way.
void WriteFile(const Path& file, std::string_view bytes);

// Both lists are sorted, so that packing is repeatable, and empty for a folder that does not exist.
std::vector<Path> ListFolder(const Path& folder);
std::vector<Path> FindFiles(const Path& folder, std::string_view extension);

}  // namespace foothill::pack
