/*
 * Player file paths are the platform's data folder, then "android", then the given name.
 */
#include "data/data_folder.h"

#include "engine/engine.h"

namespace foothill {

std::filesystem::path GetDataFilePath(std::string_view name) {
    return Engine::Current().GetPlatform().DataFolder() / "android" / name;
}

}  // namespace foothill
