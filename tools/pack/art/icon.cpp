/*
 * Wraps an SVG file in a bare SpriteSource, without texels, because Canvas::Draw takes its size
 * from the area passed in.
 */
#include "pack/art/icon.h"

#include "pack/art/canvas.h"

namespace foothill::pack {

void WriteIcon(const Path& svg, int size, const Path& png) {
    const SpriteSource icon{.name = svg.stem().string(), .place = svg.string(), .svg = ReadFile(svg)};
    Canvas canvas({size, size});
    canvas.Draw(icon, {{0, 0}, {size, size}});
    WriteFile(png, canvas.ToImage().ToPng());
}

}  // namespace foothill::pack
