// Turns the content folder into the assets that the game loads.
#pragma once

#include "pack/files.h"

namespace foothill::pack {

// Gives the number of files that changed. Throws the mistakes of the first step that has any.
int Pack(const Path& content, const Path& assets);

}  // namespace foothill::pack
