// Registers the components that the layouts of the system screens carry.
#pragma once

namespace foothill {

void RegisterSystemScreenComponents();

}  // namespace foothill
