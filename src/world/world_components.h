// Makes the world's scene components known to layouts, models and scenes by name.
#pragma once

namespace foothill {

void RegisterWorldComponents();

}  // namespace foothill
