// A labelled picture of an atlas's sprites on grass, for looking at.
#pragma once

#include <string>
#include <vector>

#include "pack/files.h"

namespace foothill::pack {

struct ContactSheet {
    std::string atlas;
    // A sprite is shown if its name or its sheet's file name holds one of these. With none, all are.
    std::vector<std::string> filters;
    float zoom = 1;
};

void WriteContactSheet(const Path& content, const ContactSheet& request, const Path& png);

}  // namespace foothill::pack
