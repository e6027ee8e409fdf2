// Where the game's one typeface is installed.
#pragma once

#include <filesystem>

namespace foothill::inline engine {

// The file of Noto Sans CJK in that weight, as fontconfig knows it. Throws when it is not installed.
std::filesystem::path FindFontFile(bool bold);

}  // namespace foothill::inline engine
