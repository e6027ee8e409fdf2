// Makes the core's components, and the sound source, known to scenes and layouts by name.
#pragma once

namespace foothill {

void RegisterCoreComponents();

}  // namespace foothill
