/*
 * Binds each drawing component type to the name that layouts use for it; a layout that names one
 * can be read only after this has run, and renaming a string breaks existing layouts.
 */
#include "engine/draw/draw_components.h"

#include "engine/draw/camera.h"
#include "engine/draw/image_effect.h"
#include "engine/draw/line.h"
#include "engine/draw/material.h"
#include "engine/draw/particles.h"
#include "engine/scene/schema.h"

namespace foothill::inline engine {

void RegisterDrawComponents() {
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Bloom>("Bloom");
    RegisterComponent<RadialBlur>("RadialBlur");
    RegisterComponent<Line>("Line");
    RegisterComponent<Particles>("Particles");
    RegisterComponent<MaterialQuad>("MaterialQuad");
}

}  // namespace foothill::inline engine
