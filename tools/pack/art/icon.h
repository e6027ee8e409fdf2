// Draws the program's icon from its SVG at one of the sizes a desktop asks for.
#pragma once

#include "pack/files.h"

namespace foothill::pack {

// Writes `svg` drawn into a square of `size` pixels as a PNG file.
void WriteIcon(const Path& svg, int size, const Path& png);

}  // namespace foothill::pack
