#include "engine/platform/user_folder.h"

#include <cstdlib>

namespace foothill::inline engine {
namespace {

std::filesystem::path Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataFolder() {
    std::filesystem::path base = Variable("XDG_DATA_HOME");
    // A relative setting is to be ignored, as the desktop rules say.
    if (base.empty() || base.is_relative()) base = Variable("HOME") / ".local/share";
    if (base.is_relative()) base = std::filesystem::temp_directory_path();
    return base / "foothill";
}

}  // namespace foothill::inline engine
