// Makes the components of the town's screens known to layouts by name.
#pragma once

namespace foothill {

void RegisterTownScreenComponents();

}  // namespace foothill
