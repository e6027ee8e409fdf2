// Reading and replacing whole files.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace foothill::inline engine {

// Throws std::system_error when the file cannot be read to its end.
std::string ReadWholeFile(const std::filesystem::path& path);

// Leaves either the old file or the new one, whenever the process or the machine stops.
// Throws std::system_error on failure, with the old file untouched.
void ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace foothill::inline engine
